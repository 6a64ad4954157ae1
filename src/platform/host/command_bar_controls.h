#pragma once
// The controls of a command bar or popup: buttons (type 1) and popups (type 10).

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/host/xl_constants.h"
#include "platform/vb/object.h"

namespace host {

class Application;
class CommandBarControls;

/// The named arguments of `Controls.Add`.
struct ControlAddOptions {
    ControlType Type = ControlType::Button;
    /// A built-in control's id; 1 for a control of one's own.
    int Id = 1;
    /// Position from 1 to put the control at; the end when unset.
    std::optional<int> Before = std::nullopt;
    bool Temporary = false;
};

class CommandBarControl : public vb::Object {
public:
    CommandBarControl(Application& application, CommandBarControls& parent, ControlType type, int id, bool temporary);
    std::string typeName() const override;

    ControlType Type() const { return type_; }
    int Id() const { return id_; }
    bool BuiltIn() const { return id_ != 1; }
    bool Temporary() const { return temporary_; }
    const std::string& Caption() const { return caption_; }
    void setCaption(const std::string& c) { caption_ = c; }
    int FaceId() const { return faceId_; }
    void setFaceId(int id) { faceId_ = id; }
    /// The macro the control runs when clicked.
    const std::string& OnAction() const { return onAction_; }
    void setOnAction(const std::string& macro) { onAction_ = macro; }
    const std::string& Tag() const { return tag_; }
    void setTag(const std::string& t) { tag_ = t; }
    bool Visible() const { return visible_; }
    void setVisible(bool v) { visible_ = v; }
    bool Enabled() const { return enabled_; }
    void setEnabled(bool v) { enabled_ = v; }
    bool BeginGroup() const { return beginGroup_; }
    void setBeginGroup(bool v) { beginGroup_ = v; }
    /// Position in its bar, from 1.
    int Index() const;
    /// The popup's own controls; error 438 on a button, which has none.
    CommandBarControls& Controls();
    void Delete();
    /// What a click does: runs the OnAction macro (a popup only opens).
    void Execute();

private:
    Application& application_;
    CommandBarControls& parent_;
    ControlType type_;
    int id_;
    bool temporary_;
    std::string caption_;
    int faceId_ = 0;
    std::string onAction_;
    std::string tag_;
    bool visible_ = true;
    bool enabled_ = true;
    bool beginGroup_ = false;
    std::shared_ptr<CommandBarControls> controls_;
};

class CommandBarControls : public vb::Object {
public:
    explicit CommandBarControls(Application& application) : application_(application) {}
    std::string typeName() const override { return "CommandBarControls"; }

    int Count() const { return static_cast<int>(controls_.size()); }
    /// By position from 1, or by caption (case and "&" ignored); error 5 when there is none.
    std::shared_ptr<CommandBarControl> Item(const vb::Variant& index) const;
    /// The control of that caption (case and "&" ignored), or null.
    std::shared_ptr<CommandBarControl> find(const std::string& caption) const;
    std::shared_ptr<CommandBarControl> Add(const ControlAddOptions& options = {});
    const std::vector<std::shared_ptr<CommandBarControl>>& all() const { return controls_; }
    int indexOf(const CommandBarControl& control) const;
    void remove(const CommandBarControl& control);

private:
    Application& application_;
    std::vector<std::shared_ptr<CommandBarControl>> controls_;
};

} // namespace host
