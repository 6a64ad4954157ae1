#pragma once
// The host's command bars; the add-in puts its submenu into the cell context menu "cell".

#include <memory>
#include <string>
#include <vector>

#include "platform/vb/object.h"

namespace host {

class Application;
class CommandBarControls;

class CommandBar : public vb::Object {
public:
    CommandBar(Application& application, std::string name);
    std::string typeName() const override { return "CommandBar"; }
    const std::string& Name() const { return name_; }
    CommandBarControls& Controls() { return *controls_; }

private:
    std::string name_;
    std::shared_ptr<CommandBarControls> controls_;
};

class CommandBars : public vb::Object {
public:
    /// The built-in bars, the cell menu with the host's own entries.
    explicit CommandBars(Application& application);
    std::string typeName() const override { return "CommandBars"; }
    int Count() const { return static_cast<int>(bars_.size()); }
    /// By name (case ignored) or position from 1; error 5 when there is none.
    std::shared_ptr<CommandBar> Item(const vb::Variant& index) const;
    const std::vector<std::shared_ptr<CommandBar>>& all() const { return bars_; }

private:
    std::vector<std::shared_ptr<CommandBar>> bars_;
};

} // namespace host
