/*
 * Supplies the table of field groups, built on the first call and only read afterwards. An entry
 * holds both what is checked (ticks, count list, messages) and what is made (codes, row base, and
 * fields or a grid). The order of the entries matters, because some groups place their rows beside
 * those of an earlier group through Keep, besideTick or the detail amounts. Members an entry
 * leaves out take the defaults of TypeGroup, such as a new row base and no grid.
 */
#include "designer/type_groups.h"

namespace designer {

namespace {

// The trailing true sets ownTick. Ticking only fkrmc, for example, is enough to ask for the payer
// group with its count, yet of the four fields just that one is made in each copy. The text stays
// empty because NameAndCopy builds its sample from the display name.
PlainField party(const char* display, const char* code, int16_t left, int16_t width) {
    return {display, code, left, width, Sample::NameAndCopy, {}, true};
}

} // namespace

// The returned reference stays valid until the program ends, so callers may keep pointers to its
// groups and fields.
const std::vector<TypeGroup>& typeGroups() {
    // Designated initializers have to follow the declaration order of TypeGroup, so moving a
    // member there means moving it in these entries too. Groups that can share rows keep clear of
    // each other through left and width: the digit dates end at 96 + 15 = 111 points and the next
    // group starts at 160. In the same way the detail amount ends at 140, the total runs from 180
    // to 300, and the plain amount starts at 380.
    static const std::vector<TypeGroup> groups = {
        {.ticks = {"Xnian"},
         .countList = "ComboBox1",
         .codes = {"Xnian", "Xyue", "Xri"},
         .part = 2,
         .missing = "请选择小写年月日栏位的数量！",
         .overLimit = "小写年月日栏位总数超过6个，请重新选择数量！",
         .base = RowBase::Keep,
         .fields = {{"年", "Xnian", 20, 32, Sample::Fixed, "2012"},
                    {"月", "Xyue", 66, 15, Sample::Fixed, "1"},
                    {"日", "Xri", 96, 15, Sample::Fixed, "30"}}},
        // Beside the digit dates of the same copy.
        {.ticks = {"Dnian"},
         .countList = "ComboBox2",
         .codes = {"Dnian", "Dyue", "Dri"},
         .part = 2,
         .missing = "请选择大写年月日栏位的数量！",
         .overLimit = "大写年月日栏位总数超过6个，请重新选择数量！",
         .base = RowBase::Keep,
         .fields = {{"年", "Dnian", 160, 50, Sample::Fixed, "贰零壹贰"},
                    {"月", "Dyue", 225, 25, Sample::Fixed, "零壹"},
                    {"日", "Dri", 270, 38, Sample::Fixed, "零叁拾"}}},
        {.ticks = {"fkrmc", "fkrzh", "fkhmc", "fkhh"},
         .countList = "ComboBox3",
         .codes = {"fkrmc", "fkrzh", "fkhmc", "fkhh"},
         .part = 2,
         .missing = "请选择付款方信息栏位的数量！",
         .overLimit = "付款方账户信息栏位总数超过6个，请重新选择数量！",
         .fields = {party("付款人全称", "fkrmc", 20, 150), party("付款人账号", "fkrzh", 190, 150),
                    party("付款行名称", "fkhmc", 360, 150), party("付款行行号", "fkhh", 530, 80)}},
        {.ticks = {"skrmc", "skrzh", "skhmc", "skhh"},
         .countList = "ComboBox4",
         .codes = {"skrmc", "skrzh", "skhmc", "skhh"},
         .part = 2,
         .missing = "请选择收款方信息栏位的数量！",
         .overLimit = "收款方账户信息栏位总数超过6个，请重新选择数量！",
         .fields = {party("收款人全称", "skrmc", 20, 150), party("收款人账号", "skrzh", 190, 150),
                    party("收款行名称", "skhmc", 360, 150), party("收款行行号", "skhh", 530, 80)}},
        {.ticks = {"X11"},
         .countList = "ComboBox5",
         .alsoNeeded = "X11C",
         .codes = {"X11"},
         .part = 3,
         .missing = "请选择带网格小写金额栏位的最大位数和该类型栏位的数量！",
         .overLimit = "带网格小写金额栏位总数超过6个，请重新选择数量！",
         .grid = Grid::Amount},
        // Beside the new grids, when there are any.
        {.ticks = {"dxje"},
         .countList = "ComboBox6",
         .codes = {"dxje"},
         .part = 2,
         .missing = "请选择大写金额栏位的数量！",
         .overLimit = "大写金额栏位总数超过6个，请重新选择数量！",
         .base = RowBase::NewUnlessTicked,
         .besideTick = "X11",
         .fields = {{"大写金额", "dxje", 250, 250, Sample::Fixed, "捌拾陆万捌仟陆佰捌拾陆元整"}}},
        {.ticks = {"mxje"},
         .countList = "ComboBox7",
         .codes = {"mxje"},
         .part = 2,
         .missing = "请选择明细金额栏位的数量！",
         .overLimit = "明细金额栏位总数超过6个，请重新选择数量！",
         .fields = {{"明细金额", "mxje", 20, 120, Sample::DetailAmount}}},
        // Beside the new details; its sample is their sum.
        {.ticks = {"hjje"},
         .countList = "ComboBox8",
         .codes = {"hjje"},
         .part = 2,
         .missing = "请选择合计金额栏位的数量！",
         .overLimit = "合计金额栏位总数超过6个，请重新选择数量！",
         .base = RowBase::NewUnlessDetails,
         .fields = {{"合计金额", "hjje", 180, 120, Sample::TotalAmount}}},
        // Beside the totals, when there are any.
        {.ticks = {"xxje"},
         .countList = "ComboBox9",
         .codes = {"xxje"},
         .part = 2,
         .missing = "请选择小写金额栏位的数量！",
         .overLimit = "小写金额栏位总数超过6个，请重新选择数量！",
         .base = RowBase::NewUnlessTicked,
         .besideTick = "hjje",
         .fields = {{"小写金额", "xxje", 380, 120, Sample::Fixed, "￥868686.00"}}},
        {.ticks = {"Z16"},
         .countList = "ComboBox10",
         .alsoNeeded = "Z16C",
         .codes = {"Z16"},
         .part = 3,
         .missing = "请选择带网格支付密码栏位的最大位数和该类型栏位的数量！",
         .overLimit = "带网格支付密码栏位总数超过6个，请重新选择数量！",
         .grid = Grid::Password},
        // Beside the new password grids, when there are any.
        {.ticks = {"zfmm"},
         .countList = "ComboBox11",
         .codes = {"zfmm"},
         .part = 2,
         .missing = "请选择支付密码栏位的数量！",
         .overLimit = "支付密码栏位总数超过6个，请重新选择数量！",
         .base = RowBase::NewUnlessTicked,
         .besideTick = "Z16",
         .fields = {{"支付密码", "zfmm", 320, 180, Sample::NameAndCopy}}},
    };
    return groups;
}

} // namespace designer
