#include "platform/vb/date_time.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>

#include "platform/vb/conversions.h"
#include "platform/vb/error.h"

namespace vb {

namespace {

std::optional<Date> fixedNow;

// Days between 1970-01-01 and a civil date (H. Hinnant's algorithm).
int64_t daysFromCivil(int64_t y, int64_t m, int64_t d) {
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

void civilFromDays(int64_t z, int32_t& y, int32_t& m, int32_t& d) {
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    d = static_cast<int32_t>(doy - (153 * mp + 2) / 5 + 1);
    m = static_cast<int32_t>(mp < 10 ? mp + 3 : mp - 9);
    y = static_cast<int32_t>(yoe + era * 400 + (m <= 2));
}

const int64_t kEpoch = daysFromCivil(1899, 12, 30);

int32_t daysInMonth(int32_t y, int32_t m) {
    static constexpr int32_t days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    return m == 2 && leap ? 29 : days[m - 1];
}

// A cursor over a date text; each reader returns false and leaves the text unread on failure.
struct Reader {
    std::string_view s;
    size_t i = 0;

    bool atEnd() const { return i == s.size(); }
    void blanks() {
        while (i < s.size() && s[i] == ' ') ++i;
    }
    bool number(int32_t& out, size_t maxDigits) {
        size_t b = i;
        int32_t v = 0;
        while (i < s.size() && i - b < maxDigits && s[i] >= '0' && s[i] <= '9') v = v * 10 + (s[i++] - '0');
        out = v;
        return i > b;
    }
    bool literal(std::string_view lit) {
        if (s.substr(i, lit.size()) != lit) return false;
        i += lit.size();
        return true;
    }
};

bool readTime(Reader& r, double& fraction) {
    int32_t h, m, sec = 0;
    if (!r.number(h, 2) || !r.literal(":") || !r.number(m, 2)) return false;
    if (r.literal(":") && !r.number(sec, 2)) return false;
    if (h > 23 || m > 59 || sec > 59) return false;
    fraction = (h * 3600 + m * 60 + sec) / 86400.0;
    return true;
}

bool readDate(Reader& r, double& serial) {
    int32_t y, m, d;
    if (!r.number(y, 4)) return false;
    std::string_view sep2;
    if (r.literal("-")) sep2 = "-";
    else if (r.literal("/")) sep2 = "/";
    else if (r.literal("年")) sep2 = "月";
    else return false;
    if (!r.number(m, 2) || !r.literal(sep2) || !r.number(d, 2)) return false;
    if (sep2 == "月") r.literal("日");
    if (y < 100 || m < 1 || m > 12 || d < 1 || d > daysInMonth(y, m)) return false;
    serial = static_cast<double>(daysFromCivil(y, m, d) - kEpoch);
    return true;
}

} // namespace

Date Clock::now() {
    if (fixedNow) return *fixedNow;
    std::time_t t = std::time(nullptr);
    std::tm local{};
    localtime_r(&t, &local);
    return Date{DateSerial(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday).serial +
                TimeSerial(local.tm_hour, local.tm_min, local.tm_sec).serial};
}

void Clock::set(Date when) { fixedNow = when; }

void Clock::reset() { fixedNow.reset(); }

ClockScope::ClockScope(Date when) : previous_(fixedNow) { Clock::set(when); }

ClockScope::~ClockScope() { fixedNow = previous_; }

Date DateSerial(int32_t year, int32_t month, int32_t day) {
    if (year >= 0 && year < 30) year += 2000;
    else if (year >= 30 && year < 100) year += 1900;
    int64_t months = static_cast<int64_t>(year) * 12 + (month - 1);
    int64_t y = months >= 0 ? months / 12 : (months - 11) / 12;
    int64_t m = months - y * 12 + 1;
    double serial = static_cast<double>(daysFromCivil(y, m, 1) - kEpoch + (day - 1));
    int32_t cy, cm, cd;
    civilFromDays(static_cast<int64_t>(serial) + kEpoch, cy, cm, cd);
    if (cy < 100 || cy > 9999) raise(Err::InvalidCall);
    return Date{serial};
}

Date TimeSerial(int32_t hour, int32_t minute, int32_t second) {
    return Date{(static_cast<double>(hour) * 3600 + minute * 60.0 + second) / 86400.0};
}

DateParts dateParts(Date date) {
    // The runtime reads a negative serial's fraction as a time after midnight of its whole day.
    double whole = std::trunc(date.serial);
    double seconds = std::round(std::fabs(date.serial - whole) * 86400.0);
    int64_t day = static_cast<int64_t>(whole);
    if (seconds >= 86400) {
        seconds -= 86400;
        day += date.serial < 0 ? -1 : 1;
    }
    DateParts p{};
    civilFromDays(day + kEpoch, p.year, p.month, p.day);
    int32_t s = static_cast<int32_t>(seconds);
    p.hour = s / 3600;
    p.minute = s / 60 % 60;
    p.second = s % 60;
    // 1899-12-30 was a Saturday.
    p.weekday = static_cast<int32_t>(((day % 7) + 7 + 6) % 7) + 1;
    return p;
}

int32_t Year(const Variant& date) { return dateParts(CDate(date)).year; }
int32_t Month(const Variant& date) { return dateParts(CDate(date)).month; }
int32_t Day(const Variant& date) { return dateParts(CDate(date)).day; }
int32_t Hour(const Variant& date) { return dateParts(CDate(date)).hour; }
int32_t Minute(const Variant& date) { return dateParts(CDate(date)).minute; }
int32_t Second(const Variant& date) { return dateParts(CDate(date)).second; }

int32_t Weekday(const Variant& date, DayOfWeek firstDay) {
    int32_t sundayBased = dateParts(CDate(date)).weekday;
    return (sundayBased - static_cast<int32_t>(firstDay) + 7) % 7 + 1;
}

Date Now() { return Clock::now(); }

Date Today() { return Date{std::floor(Clock::now().serial)}; }

Date Time() {
    double n = Clock::now().serial;
    return Date{n - std::floor(n)};
}

std::optional<Date> parseDate(std::string_view text) {
    Reader r{text};
    r.blanks();
    double serial = 0, fraction = 0;
    Reader attempt = r;
    if (readDate(attempt, serial)) {
        r = attempt;
        r.blanks();
        if (!r.atEnd() && !readTime(r, fraction)) return std::nullopt;
    } else if (!readTime(r, fraction)) {
        return std::nullopt;
    }
    r.blanks();
    if (!r.atEnd()) return std::nullopt;
    return Date{serial + fraction};
}

Date DateValue(std::string_view text) {
    auto d = parseDate(text);
    if (!d) raise(Err::TypeMismatch);
    return Date{std::trunc(d->serial)};
}

std::string dateText(Date date) {
    DateParts p = dateParts(date);
    char buf[48];
    bool hasTime = p.hour || p.minute || p.second;
    if (std::trunc(date.serial) == 0 && date.serial != 0) {
        std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", p.hour, p.minute, p.second);
    } else if (hasTime) {
        std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", p.year, p.month, p.day, p.hour,
                      p.minute, p.second);
    } else {
        std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", p.year, p.month, p.day);
    }
    return buf;
}

} // namespace vb
