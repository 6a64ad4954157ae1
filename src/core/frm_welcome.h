#pragma once
// frmWelcome: the start screen, a form without controls and without code of its own.

#include "platform/forms/user_form.h"

class frmWelcome : public forms::UserForm {
public:
    frmWelcome();
};

/// The start screen's design values.
const forms::FormDesign& frmWelcomeDesign();
