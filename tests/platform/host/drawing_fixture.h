#pragma once
// A host with one workbook of two sheets (a voucher sheet and the parameter sheet) and an event sink that records every control event
// ("TextBox1.Change") and may answer it, for the drawing-layer tests.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/host/application.h"
#include "platform/host/control_events.h"
#include "platform/host/field.h"
#include "platform/host/ole_object.h"
#include "platform/host/ole_objects.h"
#include "platform/host/shapes.h"
#include "platform/host/sheet_collection.h"
#include "platform/host/workbook.h"
#include "platform/host/workbook_collection.h"
#include "platform/host/worksheet.h"
#include "support/host_builder.h"

namespace host::testing_support {

struct EventLog : ControlEvents {
    std::vector<std::string> events;
    std::vector<std::string> macros;
    /// Runs after an event is recorded, as an event procedure would.
    std::function<void(const std::string& control, const std::string& event,
                       const std::vector<vb::Variant*>& args)>
        handler;

    void raise(Worksheet&, const std::string& control, const std::string& event,
               const std::vector<vb::Variant*>& args) override {
        events.push_back(control + "." + event);
        if (handler)
            handler(control, event, args);
    }
    void runOnAction(Worksheet&, const std::string& macro) override { macros.push_back(macro); }
};

class DrawingTest : public ::testing::Test {
protected:
    void SetUp() override {
        host_ = qxtest::makeHost({"电汇凭证", "参数管理"}, qxtest::HostRegistration::Private);
        app_ = host_.app;
        sheet_ = &host_.sheet("电汇凭证");
        other_ = &host_.sheet("参数管理");
        app_->setControlEvents(&log_);
    }
    void TearDown() override { app_->setControlEvents(nullptr); }

    ShapeCollection& shapes() { return sheet_->Shapes(); }
    OLEObjectCollection& ole() { return sheet_->OLEObjects(); }

    /// A text box on the first sheet, renamed when a name is given.
    std::shared_ptr<Field> addField(const std::string& name = "", double left = 10, double top = 10,
                                    double width = 100, double height = 15) {
        auto o = ole().Add("Forms.TextBox.1", left, top, width, height);
        if (!name.empty())
            o->setName(name);
        return o->field();
    }

    /// The names of the sheet's shapes, back first.
    std::vector<std::string> order(const ShapeCollection& s) const {
        std::vector<std::string> names;
        for (const auto& shape : s.items())
            names.push_back(shape->Name());
        return names;
    }

    qxtest::TestHost host_;
    std::shared_ptr<Application> app_;
    Worksheet* sheet_ = nullptr;
    Worksheet* other_ = nullptr;
    EventLog log_;
};

} // namespace host::testing_support
