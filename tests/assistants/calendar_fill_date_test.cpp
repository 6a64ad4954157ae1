// Dates written into the date fields of a sheet, in digits and in voucher capitals.

#include <gtest/gtest.h>

#include "core/qxr_share.h"
#include "support/addin_fixture.h"
#include "support/vb_expect.h"
#include "support/voucher_builder.h"

namespace {

using qxtest::addField;
using qxtest::field;

// Cases put named fields on the active sheet of a fresh fixture, call QXRShare::FillDate with a
// date text and read the field texts back. The middle part of a field's name decides what it
// receives: _Xnian_, _Xyue_ and _Xri_ take the year, month and day in digits, _Dnian_, _Dyue_ and
// _Dri_ take them in capitals. This array fixes the order in which the six expected texts of a
// table row are compared.
const char* const kDateFields[] = {"年_Xnian_1", "月_Xyue_1", "日_Xri_1", "年_Dnian_1", "月_Dyue_1", "日_Dri_1"};

// Digits lose their leading zero, while capitals may gain one. In these rows months 1, 2 and 10
// get 零 in front but 11 and 12 do not; days 1 to 9 and 10, 20 and 30 get it, but 15, 21 and 31 do
// not.
TEST(FillDate, DigitsAndCapitalsWithTheZerosVouchersAskFor) {
    struct Case {
        const char* date;
        const char* expected[6];
    } cases[] = {
        {"2024-05-06", {"2024", "5", "6", "贰零贰肆", "伍", "零陆"}},
        {"2024/5/6", {"2024", "5", "6", "贰零贰肆", "伍", "零陆"}},
        {"2025-01-15", {"2025", "1", "15", "贰零贰伍", "零壹", "壹拾伍"}},
        {"2025-02-09", {"2025", "2", "9", "贰零贰伍", "零贰", "零玖"}},
        {"2026-03-10", {"2026", "3", "10", "贰零贰陆", "叁", "零壹拾"}},
        {"2026-09-21", {"2026", "9", "21", "贰零贰陆", "玖", "贰拾壹"}},
        {"2024-10-20", {"2024", "10", "20", "贰零贰肆", "零壹拾", "零贰拾"}},
        {"2024-11-30", {"2024", "11", "30", "贰零贰肆", "壹拾壹", "零叁拾"}},
        {"2024/12/31", {"2024", "12", "31", "贰零贰肆", "壹拾贰", "叁拾壹"}},
        {"2000-07-01", {"2000", "7", "1", "贰零零零", "柒", "零壹"}},
        {"2024-05-06 14:30:05", {"2024", "5", "6", "贰零贰肆", "伍", "零陆"}},
    };
    for (const Case& c : cases) {
        // A new sheet per row, so a text left by the row before cannot satisfy an expectation.
        qxtest::AddinFixture f;
        for (const char* name : kDateFields) addField(f.host.active(), {.name = name});
        QXRShare::FillDate(c.date);
        for (int i = 0; i < 6; ++i) EXPECT_EQ(field(f.host.active(), kDateFields[i]).Text(), c.expected[i]) << c.date << " " << kDateFields[i];
    }
}

TEST(FillDate, EveryDateFieldWhateverItsCopyAndNothingElse) {
    qxtest::AddinFixture f;
    host::Worksheet& sheet = f.host.active();
    addField(sheet, {.name = "日_Xri_3"});
    addField(sheet, {.name = "付款人全称_fkrmc_1", .text = "某某公司"});
    addField(sheet, {.name = "日_Xri_1", .visible = false});
    addField(sheet, {.name = "出票日_Dri_2_4"});
    // Starts with 年 like a year field, yet has none of the date parts in its name, so its text
    // must survive.
    addField(sheet, {.name = "年份_list_1", .text = "请填写"});
    QXRShare::FillDate("2024-05-06");
    EXPECT_EQ(field(sheet, "日_Xri_3").Text(), "6");
    EXPECT_EQ(field(sheet, "日_Xri_1").Text(), "6");
    EXPECT_EQ(field(sheet, "出票日_Dri_2_4").Text(), "零陆");
    EXPECT_EQ(field(sheet, "付款人全称_fkrmc_1").Text(), "某某公司");
    EXPECT_EQ(field(sheet, "年份_list_1").Text(), "请填写");
}

TEST(FillDate, ASheetWithoutDateFieldsIsLeftAsItIs) {
    qxtest::AddinFixture f;
    addField(f.host.active(), {.name = "小写金额_xxje_1", .text = "￥1.00"});
    QXRShare::FillDate("2024-05-06");
    EXPECT_EQ(field(f.host.active(), "小写金额_xxje_1").Text(), "￥1.00");
    EXPECT_NE(QXRShare::xlApp(), nullptr) << "takes the host reference";
}

TEST(FillDate, ATextThatIsNoDateStopsAtTheFirstDateField) {
    // Tried with a digit field and a capital field, as both must raise the error before the old
    // text is replaced.
    for (const char* first : {"年_Xnian_1", "年_Dnian_1"}) {
        qxtest::AddinFixture f;
        addField(f.host.active(), {.name = first, .text = "旧"});
        EXPECT_VB_ERROR(QXRShare::FillDate("明天"), vb::Err::TypeMismatch);
        EXPECT_EQ(field(f.host.active(), first).Text(), "旧") << first;
    }
}

} // namespace
