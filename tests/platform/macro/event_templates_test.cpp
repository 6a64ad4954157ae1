// Every event template the field generator writes runs as written, through the template's
// standard module, against a recording stand-in for the automation object.

#include <gtest/gtest.h>

#include <map>

#include "platform/com/class_factory.h"
#include "platform/com/class_registry.h"
#include "platform/macro/bindings.h"
#include "platform/macro/code_module.h"
#include "platform/macro/interpreter.h"
#include "platform/macro/syntax.h"
#include "platform/macro/vb_project.h"
#include "platform/vb/return_holders.h"
#include "recorder.h"
#include "template_fixtures.h"

namespace {

using qxtest::Recorder;
using Calls = std::vector<std::string>;

// Answers for one control at a time, and just for document modules: code in Module1 asking for the
// same name gets null, so the field is visible to the sheet's own code alone.
class FieldBindings : public macro::Bindings {
public:
    std::shared_ptr<vb::Object> moduleObject(macro::VBComponent& module, std::string_view name) override {
        return module.isDocument() && name == fieldName ? field : nullptr;
    }
    // Compared as an exact string, so a test whose handler touches the field sets this before
    // raising the event.
    std::string fieldName;
    std::shared_ptr<Recorder> field = std::make_shared<Recorder>("TextBox");
};

class EventTemplatesTest : public ::testing::Test {
protected:
    // The sheet's module is looked up by the code name supplied here, and Module1 carries the
    // shared procedures that the generated handlers call.
    EventTemplatesTest() {
        project.setSheetCodeNames([] { return std::vector<std::string>{"Sheet1"}; });
        project.setBindings(bindings);
        project.addStandardModule("Module1", qxtest::kStandardModule);
    }

    macro::VBComponent& sheet() { return *project.component("Sheet1"); }

    /// Raises `event` on the field as the control would, and gives back what the automation
    /// object was asked.
    Calls raise(const std::string& name, const std::string& event, int16_t keyCode = 0) {
        // Drops the calls of earlier events, so the result belongs to this event alone. The
        // field's own recorder is not cleared here.
        qxr->calls.clear();
        std::string proc = name + "_" + event;
        if (event == "KeyDown") {
            // The key code travels inside an object, so a handler can write a new code into it,
            // while the shift state is a plain Integer.
            vb::Variant key(std::static_pointer_cast<vb::Object>(std::make_shared<vb::ReturnInteger>(keyCode)));
            vb::Variant shift(int16_t(0));
            project.interpreter().call(sheet(), proc, {&key, &shift});
        } else if (event == "DblClick") {
            // Passes the fixture's own holder, so a test can read after the call what the handler
            // wrote. It is not reset between events.
            vb::Variant c(std::static_pointer_cast<vb::Object>(cancel));
            project.interpreter().call(sheet(), proc, {&c});
        } else {
            project.interpreter().call(sheet(), proc);
        }
        return qxr->calls;
    }

    macro::VBProject project;
    std::shared_ptr<FieldBindings> bindings = std::make_shared<FieldBindings>();
    std::shared_ptr<Recorder> qxr = std::make_shared<Recorder>("QXRVoucher");
    // Hands out the one recorder however often an object is asked for, so what the module calls
    // lands in `qxr`.
    std::shared_ptr<com::ClassFactory> factory = std::make_shared<com::ClassFactory>([this] { return qxr; });
    // Reads `factory` when the class is asked for, not now, which lets a test put another factory
    // in its place. Being declared after `qxr` and `factory`, the registration is destroyed before
    // them.
    com::ScopedClassRegistration registration{
        {qxtest::kVoucherProgId, qxtest::kVoucherClsid, "QXRVoucher", [this] { return factory; }}};
    std::shared_ptr<vb::ReturnBoolean> cancel = std::make_shared<vb::ReturnBoolean>(false);
};

struct Expected {
    const char* typeCode;
    // "Enter" is no event name of its own: it stands for KeyDown with key code 13. An entry here
    // replaces the common expectation for that event, it does not add to it.
    std::map<std::string, Calls> events;  // beyond the common ones below; an empty list: no such procedure
};

TEST_F(EventTemplatesTest, EveryTemplateParsesAndEachEventCallsWhatItShould) {
    const std::string N = "{N}";
    const std::vector<Expected> table = {
        {"Xnian", {{"DblClick", {"CaldForm_Load()"}}, {"Enter", {"CaldForm_Load()"}}}},
        {"fkrmc", {{"DblClick", {"sAcctType = \"fk\"", "AcctForm_Load()"}}, {"Enter", {"sAcctType = \"fk\"", "AcctForm_Load()"}}}},
        {"skhh", {{"DblClick", {"sAcctType = \"sk\"", "BankForm_Load()"}}, {"Enter", {"sAcctType = \"sk\"", "BankForm_Load()"}}}},
        {"fkrzh",
         {{"DblClick", {"sAcctType = \"fk\"", "AcctForm_Load()"}},
          {"Enter", {"sAcctType = \"fk\"", "AcctForm_Load()"}},
          {"Change", {"SyncText(\"{N}\")", "ChkTxb(\"{N}\")"}}}},
        {"X11", {{"DblClick", {"MoneyForm_Load()"}}}},
        {"dxje", {{"DblClick", {"MoneyForm_Load()"}}, {"Enter", {"MoneyForm_Load()"}}}},
        {"mxje", {{"DblClick", {}}, {"Change", {"SumAmount(\"{N}\")"}}}},
        {"hjje", {{"DblClick", {}}}},
        {"Z16", {{"DblClick", {"FillZfmm(3)"}}}},
        {"zfmm",
         {{"DblClick", {}},
          {"Change", {"CheckZfmm(\"{N}\", 0)", "SyncText(\"{N}\")"}},
          {"LostFocus", {"OutTxb(\"{N}\")", "CheckZfmm(\"{N}\", 1)"}}}},
        {"dx", {{"DblClick", {"Radio(\"{N}\")"}}}},
        {"list", {{"DblClick", {"sListName = \"{N}\"", "ListForm_Load()"}}}},
    };
    // The rows are paired with the templates by index, so a difference in length has to stop the
    // test before the loop.
    ASSERT_EQ(table.size(), qxtest::eventTemplates().size());
    for (size_t i = 0; i < table.size(); ++i) {
        const qxtest::EventTemplate& t = qxtest::eventTemplates()[i];
        ASSERT_EQ(std::string(t.typeCode), table[i].typeCode);
        const std::string name = t.sampleName;
        SCOPED_TRACE(name);
        bindings->fieldName = name;
        // Empties the module first, otherwise the previous template's procedures would be counted
        // with this one's.
        sheet().code().setText("");
        sheet().code().InsertLines(1, qxtest::eventText(t, name, "3"));

        // Looks at the parse result before anything runs, so a refused procedure is reported by
        // its name and offending text.
        std::shared_ptr<const macro::ParsedModule> parsed = project.interpreter().parsed(sheet());
        for (const macro::Procedure& p : parsed->procedures)
            EXPECT_FALSE(p.refusal) << p.name << ": " << p.refusal->reason << " at " << p.refusal->text;

        // Builds the expected calls for one event. For type code fkrmc and "Enter" that is
        // ManualFormat, then sAcctType = "fk", then AcctForm_Load(); for "KeyDown", which no row
        // lists, it is ManualFormat alone.
        auto expect = [&](const std::string& event) {
            auto it = table[i].events.find(event);
            std::string manual = "ManualFormat(\"" + name + "\", <ReturnInteger>, 0)";
            Calls calls;
            if (event == "Enter" || event == "KeyDown") calls.push_back(manual);
            if (it != table[i].events.end())
                for (const std::string& c : it->second) calls.push_back(qxtest::replaceAll(c, N, name));
            else if (event == "Change") calls = {"SyncText(\"" + name + "\")"};
            else if (event == "GotFocus") calls = {"InTxb(\"" + name + "\")"};
            else if (event == "LostFocus") calls = {"OutTxb(\"" + name + "\")"};
            return calls;
        };
        // True as well when a row has no DblClick entry; only an entry with an empty list means
        // that the procedure is absent.
        bool hasDblClick = !(table[i].events.count("DblClick") && table[i].events.at("DblClick").empty());
        // KeyDown, Change, GotFocus and LostFocus make four, and DblClick is the fifth.
        EXPECT_EQ(parsed->procedures.size(), hasDblClick ? 5u : 4u);
        EXPECT_EQ(project.interpreter().hasProcedure(sheet(), name + "_DblClick"), hasDblClick);
        if (hasDblClick) {
            EXPECT_EQ(raise(name, "DblClick"), expect("DblClick"));
        }
        // Code 13 is the Enter key. Code 65, the letter A, shows that an ordinary key gets the
        // formatting call and opens no form.
        EXPECT_EQ(raise(name, "KeyDown", 13), expect("Enter"));
        EXPECT_EQ(raise(name, "KeyDown", 65), expect("KeyDown"));
        for (const char* e : {"Change", "GotFocus", "LostFocus"}) EXPECT_EQ(raise(name, e), expect(e)) << e;
    }
}

TEST_F(EventTemplatesTest, PartyDoubleClickCancelsAndPutsTheCaretAtTheStart) {
    const qxtest::EventTemplate& t = qxtest::eventTemplates()[1];
    bindings->fieldName = t.sampleName;
    sheet().code().setText(qxtest::eventText(t, t.sampleName));
    // The returned calls are not needed: this test looks at the Cancel holder and at the field
    // itself.
    raise(t.sampleName, "DblClick");
    EXPECT_TRUE(cancel->Value());
    EXPECT_EQ(bindings->field->calls, Calls{"SelStart = 0"});
}

TEST_F(EventTemplatesTest, KeyCodeHolderReachesTheHandlerByReference) {
    // A handler that swallows Enter (sets the code to 0) keeps the date field's calendar shut.
    const qxtest::EventTemplate& t = qxtest::eventTemplates()[0];
    sheet().code().setText(qxtest::eventText(t, t.sampleName));
    // Plays an automation object that answers ManualFormat by writing 0 through its second
    // argument, the key code holder.
    qxr->onCall = [](const std::string& m, const std::vector<vb::Variant*>& args) {
        vb::Variant zero(int16_t(0));
        if (m == "ManualFormat") args[1]->toObject()->invoke("Value", vb::CallKind::Let, {&zero});
        return vb::Variant();
    };
    // With the code still at 13 the handler would go on to CaldForm_Load(), as the table above
    // expects for Xnian; its absence proves that the handler saw the 0.
    Calls calls = raise(t.sampleName, "KeyDown", 13);
    EXPECT_EQ(calls, Calls{"ManualFormat(\"年_Xnian_1\", <ReturnInteger>, 0)"});
}

TEST_F(EventTemplatesTest, TheAutomationObjectIsMadeOnceAndKept) {
    int made = 0;
    // Takes the place of the fixture's factory before any macro has run, so the count starts with
    // the first object made.
    factory = std::make_shared<com::ClassFactory>([&] {
        ++made;
        return qxr;
    });
    auto& m = *project.component("Module1");
    // Two separate calls from outside: the second finds the object that the first one had made, so
    // the count stays at 1.
    project.interpreter().call(m, "LockS");
    project.interpreter().call(m, "UnlockS");
    EXPECT_EQ(made, 1);
    EXPECT_EQ(qxr->calls, (Calls{"LockS()", "UnlockS()"}));
}

} // namespace
