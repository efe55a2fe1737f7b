// kinday: prints the kin reading of today's date, or of the date given as
// the first argument, month first (kinday 7-26-1995).
#include "entry.h"

int main(int argc, char** argv) {
  kinday::civil_date today{};
  const bool known = kinday::read_today(today);
  return kinday::run(argc, argv, known ? &today : nullptr);
}
