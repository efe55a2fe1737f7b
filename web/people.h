// people: the reader's people for the web page, from the count's figures
// (figures.h) and calendar (count_calendar.h): the kin of a birth date,
// the days it returns, the birthdays with their kin, and the calendar file
// of everyone's returns and birthdays (ics.h).
//
// Dates are packed as yyyymmdd (date_forms.h); a birth date is a real date
// of the years 100..9999, and today one of 100..9989, whose next ten years
// the calendar file can write.
//
//   kinday_web_person(19950726, 12, 19, 2026);
//     // {"kin":143,"name":"Mano Magnetico Azul",...,
//     //  "nextReturn":{"iso":"2027-01-07",...},"returnIn":19,...}
//   kinday_web_person(20270101, 12, 19, 2026);  // {"future":1}
//   kinday_web_people_ics_start(12, 19, 2026, 20261219, 93000, 0);
//   kinday_web_people_ics_add("Ana", 19950726);
//   kinday_web_people_ics();  // "BEGIN:VCALENDAR\r\n..."
#pragma once

extern "C" {

// Returns the figures of a person born on `birth`, today being month, day,
// year, as JSON, UTF-8, which lives until the next call; "" for a birth or
// today outside the dates above, and {"future":1} for a birth after today.
// Its dates are objects of their forms (json.h), the page's long and short
// among them. "kin" is the birth kin 0..259, "name" its
// seal, tone and colour as the report writes them, "colour" 0..3,
// "address" the birth date's ("#7-26-1995"); "nextReturn", the first day
// of the birth kin from today on (a 29 February only when it is
// today), "returnIn" the days to it (0 today); "nextBirthday", the first
// birthday from today on (1 March for a 29 February in a common year),
// "birthdayIn", "birthdayKin" its kin, and "moonDay" its place in the
// moons, the birth date's ("1 Magnética", "Día fuera del tiempo");
// "return52", the 52nd birthday, on which the birth kin comes back, and
// "return52In", the days to it (below 0 once it is past).
const char* kinday_web_person(int birth, int month, int day, int year);

// Starts a calendar file of the people's returns and birthdays from today
// (month, day, year) for ten years, made at `stamp_date` (yyyymmdd) and
// `stamp_time` (hhmmss), UTC, each event with a reminder at 09:00 of its
// day when `alarm` is not 0. Returns 1, or 0 for a today outside the
// dates above or no such time, after which nothing is added.
int kinday_web_people_ics_start(int month, int day, int year, int stamp_date,
                                int stamp_time, int alarm);

// Adds to the file the returns and birthdays of `name` (UTF-8), born on
// `birth`, each an all-day event whose UID stays the same from one file
// to the next and is no other person's (their birth date and every byte
// of their name), whose summary holds the whole name and whose
// description says the day's kin and place in the moons. Returns 1, or 0
// for a birth outside the dates above.
int kinday_web_people_ics_add(const char* name, int birth);

// Returns the file, ended, which lives until the next start.
const char* kinday_web_people_ics();
}
