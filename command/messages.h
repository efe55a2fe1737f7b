// messages: what kinday says on standard error, in the user's language.
//
// Each message is "kinday: " and its text, translated through gettext
// where a catalogue has it, as LC_ALL, else LC_MESSAGES, else LANG asks
// (po/es.po holds the Spanish one). A reason after the text is the C
// library's strerror. The catalogue is loaded only on the way to a
// message, so a report costs no locale; the report's bytes never depend on
// the messages' language. A translation is written without its control
// characters (catalogue.h says which catalogues are read). Windows has no
// gettext: its messages are English.
//
//   report_error("write error", ENOSPC);
//     // kinday: write error: No space left on device
//     // kinday: error de escritura: ... with LANG=es_ES.UTF-8
#pragma once

namespace kinday {

// Writes "kinday: <message>\n" to standard error, the message translated;
// an `error` other than 0 adds ": " and strerror(error) before the "\n".
void report_error(const char* message, int error = 0);

}  // namespace kinday
