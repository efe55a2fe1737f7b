// messages: what kinday says on standard error, in the user's language.
//
// Each message is "kinday: " and its text, translated through gettext
// where a catalogue has it, as LC_ALL, else LC_MESSAGES, else LANG asks
// (po/es.po holds the Spanish one). A reason after the text is the C
// library's strerror. The catalogue is loaded only on the way to a
// message, so a report costs no locale; the report's bytes never depend on
// the messages' language. Windows has no gettext: its messages are English.
//
//   report_error("write error", ENOSPC);
//     // kinday: write error: No space left on device
//     // kinday: error de escritura: ... with LANG=es_ES.UTF-8
#pragma once

namespace kinday {

// The directory that holds <language>/LC_MESSAGES/kinday.mo: where the
// catalogue is installed. Tests point it at the build tree's.
extern const char* catalogue_directory;

// Returns the directory whose catalogues gettext is to read: `configured`
// when it holds kinday.mo for one of the languages of po/, else
// <executable's directory>/../share/locale, so that an unpacked tree
// (bin/kinday beside share/locale) speaks its user's language wherever it
// lies. `executable` is the program's absolute path ("" when unknown, which
// keeps `configured`); `out` has room for `size` bytes.
//
//   catalogue_directory_for("/usr/local/share/locale",
//                           "/home/ana/.local/bin/kinday", out, size);
//     // "/home/ana/.local/bin/../share/locale", where /usr/local has none
const char* catalogue_directory_for(const char* configured,
                                    const char* executable, char* out,
                                    unsigned size);

// Writes "kinday: <message>\n" to standard error, the message translated;
// an `error` other than 0 adds ": " and strerror(error) before the "\n".
void report_error(const char* message, int error = 0);

}  // namespace kinday
