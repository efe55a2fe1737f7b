// catalogue: where kinday's translated messages are read from.
//
// gettext reads <directory>/<language>/LC_MESSAGES/kinday.mo and trusts
// what it finds there: a malformed catalogue can crash the C library, and
// a hostile one can write terminal escapes. So the directory is the one the
// build installs to, or, for a tree unpacked anywhere (bin/kinday beside
// share/locale), the one beside the executable, but only where no other
// user can have written it.
//
//   catalogue_directory_for("/usr/local/share/locale",
//                           "/home/ana/.local/bin/kinday", out, size);
//     // "/home/ana/.local/bin/../share/locale", where /usr/local has none
//     // and /home/ana/.local/share/locale is Ana's alone
#pragma once

namespace kinday {

// The directory that holds <language>/LC_MESSAGES/kinday.mo: where the
// catalogue is installed. Tests point it at the build tree's.
extern const char* catalogue_directory;

// Returns whether `directory` and everything in it down to its catalogues
// (<language>/LC_MESSAGES/<file>) are owned by root or by this process's
// user and writable by no one else, with no symbolic link below it, and
// each directory above it is too, or is sticky (as /tmp: anyone may add to
// it, but no one may rename or remove what is another's): a tree that no
// other user can have changed. False for a directory that does not exist.
//
//   is_trusted_tree("/opt/kinday/share/locale")  // true: root's, 755
//   is_trusted_tree("/tmp/share/locale")  // false where another user made
//                                         // /tmp/share
bool is_trusted_tree(const char* directory);

// Returns the directory whose catalogues gettext is to read: `configured`
// when it holds kinday.mo for one of the languages of po/, else
// <executable's directory>/../share/locale when that is a trusted tree,
// else `configured`. `executable` is the program's absolute path ("" when
// unknown, which keeps `configured`); `out` has room for `size` bytes.
const char* catalogue_directory_for(const char* configured,
                                    const char* executable, char* out,
                                    unsigned size);

}  // namespace kinday
