#pragma once
// The browser user at work: the scripted user's test ground (a host with fields, test forms
// that raise every kind of dialog), with the browser user serving on the test's thread as the
// host's thread, while a "page" on a thread of its own sends actions and reads the replies.

#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "screen/browser_user.h"
#include "screen/mailbox.h"
#include "user/script.h"
#include "user/script_fixture.h"

namespace screentest {

/// A reply as the page reads it: the status, the message, and the window's description.
struct PageReply {
    int status = 0;
    std::string message;
    nlohmann::json window;
};

class BrowserFixture : public usertest::ScriptFixture {
public:
    /// What the page sees of the window here: the waiting dialog, whether a modal form waits,
    /// and the texts of the sheet's fields.
    std::string describe() {
        nlohmann::json fields = nlohmann::json::object();
        fields["付款人全称_fkrmc_1"] = qxtest::field(host.sheet("电汇凭证"), "付款人全称_fkrmc_1").Text();
        return nlohmann::json{{"dialog", person.waitingDialog()}, {"modal", person.modalWaiting()}, {"fields", fields}}
            .dump();
    }

    /// Sends a script line's words as the page does, and waits for the reply.
    PageReply act(std::vector<std::string> words) {
        std::vector<user::Word> w;
        for (auto& t : words) w.push_back({t, false});
        auto reply = mailbox.submit([this, w]() mutable { return person.act(std::move(w)); });
        if (!reply) return {410, "ended", nullptr};
        return {reply->outcome.status, reply->outcome.message, nlohmann::json::parse(reply->window)};
    }
    PageReply submit(screen::Mailbox::Job job) {
        auto reply = mailbox.submit(std::move(job));
        if (!reply) return {410, "ended", nullptr};
        return {reply->outcome.status, reply->outcome.message, nlohmann::json::parse(reply->window)};
    }

    /// Serves on this thread (the host's) while `page` acts from another; the session ends
    /// when `page` returns.
    void serve(const std::function<void()>& page) {
        std::thread pageThread([&] {
            page();
            mailbox.close();
        });
        vb::UserScope atTheScreen(person);
        try {
            person.serve();
        } catch (const screen::SessionEnded&) {
        }
        pageThread.join();
    }

    screen::Mailbox mailbox;
    screen::BrowserUser person{stage, transcript, mailbox, [this] { return describe(); }};
};

} // namespace screentest
