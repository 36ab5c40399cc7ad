/*
 * Formats std::tm fields as zero-padded two-digit text, joined by "/" for the date and ":" for the
 * time.
 */
#include "app/DateText.h"

#include <cstdio>

namespace app {

namespace {

std::string TwoDigits(int n)
{
    char buf[8];
    // Wraps into 0 to 99 even for a negative n: year 2024 gives 24, and -5 gives 95.
    std::snprintf(buf, sizeof buf, "%02d", ((n % 100) + 100) % 100);
    return buf;
}

} // namespace

std::string DateYYMMDD(const std::tm& t)
{
    return TwoDigits(t.tm_year + 1900) + "/" + TwoDigits(t.tm_mon + 1) + "/" + TwoDigits(t.tm_mday);
}

std::string TimeHHNN(const std::tm& t) { return TwoDigits(t.tm_hour) + ":" + TwoDigits(t.tm_min); }

} // namespace app
