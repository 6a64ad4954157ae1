/*
 * Serves the page and its API on the loopback address, behind a check that runs before any route.
 * Routes that act on the window or show it submit a job to the session's Mailbox and send back its
 * Reply; page files, pictures and printouts are answered straight from the server's threads. The
 * constructor binds the port, builds the checks from it and sets the routes, so start() has only
 * to listen. stop() gives handlers under way some time to finish, then ends the listening thread.
 */
#include "screen/web_server.h"

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <thread>

#include "platform/files/read_file.h"
#include "platform/files/size_limits.h"
#include "screen/page_files.h"
#include "screen/request_checks.h"
#include "screen/screen_session.h"
#include "screen/song_font.h"
#include "user/script.h"

namespace screen {

namespace {

using nlohmann::json;

// The CJK font collections the distribution ships are some tens of megabytes.
constexpr std::size_t kMaxFontBytes = std::size_t{128} << 20;

constexpr const char* kLoopback = "127.0.0.1";

void sendText(httplib::Response& res, int status, const std::string& message) {
    res.status = status;
    res.set_content(message + "\n", "text/plain; charset=utf-8");
}

void sendReply(httplib::Response& res, const std::optional<Reply>& reply) {
    if (!reply) return sendText(res, 410, "the session has ended");
    res.status = reply->outcome.status;
    // reply->window is JSON text already and goes in as it stands; passing it through json would
    // quote it as a string. The message is plain text, so dump() escapes it.
    res.set_content("{\"status\":" + std::to_string(reply->outcome.status) + ",\"message\":" +
                        json(reply->outcome.message).dump() + ",\"window\":" + reply->window + "}",
                    "application/json; charset=utf-8");
}

/// The body of an action as JSON; a refusal names what is wrong.
json parseBody(const httplib::Request& req) {
    // The false makes a syntax error a discarded value instead of an exception; the
    // invalid_argument thrown next becomes a 400 in counted().
    json body = json::parse(req.body, nullptr, false);
    if (body.is_discarded() || !body.is_object()) throw std::invalid_argument("the body must be a JSON object");
    return body;
}

/// A word is a string, or {"text": "3", "quoted": true} for a text that looks like an index.
std::vector<user::Word> wordsOf(const json& body) {
    const auto it = body.find("words");
    if (it == body.end() || !it->is_array() || it->empty()) throw std::invalid_argument("\"words\" must be a list of words");
    std::vector<user::Word> words;
    for (const json& w : *it) {
        if (w.is_string()) words.push_back({w.get<std::string>(), false});
        else if (w.is_object() && w.contains("text") && w["text"].is_string())
            words.push_back({w["text"].get<std::string>(), w.value("quoted", false)});
        else throw std::invalid_argument("each word must be a text");
    }
    return words;
}

std::optional<std::string> header(const httplib::Request& req, const char* name) {
    // Keeps an absent header distinct from one sent empty.
    if (!req.has_header(name)) return std::nullopt;
    return req.get_header_value(name);
}

/// The body's size as the request announces it; past any limit when it cannot be read.
size_t contentLength(const httplib::Request& req) {
    if (!req.has_header("Content-Length")) return 0;
    const std::string v = req.get_header_value("Content-Length");
    // Twelve digits at most keep stoull from overflowing; "12a" or an empty value gives SIZE_MAX.
    if (v.empty() || v.size() > 12 || v.find_first_not_of("0123456789") != std::string::npos) return SIZE_MAX;
    return std::stoull(v);
}

} // namespace

struct WebServer::Impl {
    ScreenSession& session;
    httplib::Server server;
    int port = 0;
    std::string token = RequestChecks::newToken();
    // Optional because the checks need the port, which is known only after binding.
    std::optional<RequestChecks> checks;
    std::thread thread;
    std::atomic<int> busy{0};

    explicit Impl(ScreenSession& s) : session(s) {}

    /// Runs an action's handler, telling stop() it is under way.
    template <class F>
    auto counted(F f) {
        return [this, f](const httplib::Request& req, httplib::Response& res) {
            ++busy;
            // Lowers busy on every way out, exceptions included; a missed decrement would make
            // stop() wait its full time.
            struct Done {
                std::atomic<int>& n;
                ~Done() { --n; }
            } done{busy};
            try {
                f(req, res);
            } catch (const std::invalid_argument& e) {
                // Other exceptions pass on to the server's exception handler and become a 500.
                sendText(res, 400, e.what());
            }
        };
    }

    void routes();
};

void WebServer::Impl::routes() {
    // The server has one limit, that of an upload; actions get their own below, chosen by path.
    server.set_payload_max_length(kLargestUpload);
    // One request a connection: the body of a refused request is never read, so its connection
    // could carry no request after it; every answer says "Connection: close" and the connection
    // ends with it, and a client's next request comes on a fresh one.
    server.set_keep_alive_max_count(1);
    // What fails while a request is answered (a print job's file gone, a full disk for an
    // upload) is said, not left as an empty 500.
    server.set_exception_handler([](const httplib::Request&, httplib::Response& res, std::exception_ptr failure) {
        std::string why = "the request failed";
        try {
            std::rethrow_exception(failure);
        } catch (const std::exception& e) {
            why = e.what();
        } catch (...) {
        }
        sendText(res, 500, why);
    });
    // Handled ends the request with the refusal; Unhandled lets it go on to the routes. The size
    // compared is the announced one, so an oversized body can be refused before it is read.
    server.set_pre_routing_handler([this](const httplib::Request& req, httplib::Response& res) {
        RequestFacts facts;
        facts.method = req.method;
        facts.host = header(req, "Host");
        facts.origin = header(req, "Origin");
        facts.cookie = header(req, "Cookie");
        // A token in the address counts only on "/", where address() points; on other paths the
        // parameter is not passed to the checks.
        if (req.path == "/" && req.has_param("token")) facts.token = req.get_param_value("token");
        facts.bodySize = contentLength(req);
        facts.largestBody = req.path == "/api/upload" ? kLargestUpload : kLargestAction;
        if (auto refusal = checks->check(facts)) {
            sendText(res, refusal->status, refusal->message);
            return httplib::Server::HandlerResponse::Handled;
        }
        res.set_header("Cache-Control", "no-store");
        res.set_header("X-Content-Type-Options", "nosniff");
        res.set_header("Content-Security-Policy",
                       "default-src 'self'; img-src 'self' data:; style-src 'self'; frame-ancestors 'none'");
        return httplib::Server::HandlerResponse::Unhandled;
    });

    server.Get("/", [this](const httplib::Request& req, httplib::Response& res) {
        if (req.has_param("token")) {
            // The token leaves the address bar for a cookie the page's scripts cannot read.
            res.set_header("Set-Cookie", checks->tokenCookie());
            res.set_redirect("/", 303);
            return;
        }
        const auto page = pageFile("index.html");
        res.set_content(std::string(page->content), std::string(page->mimeType));
    });
    // The pattern admits no slash, digit or further dot, so a request can name nothing but a plain
    // script or style file.
    server.Get(R"(/([a-z_]+\.(?:js|css)))", [](const httplib::Request& req, httplib::Response& res) {
        const auto file = pageFile(req.matches[1].str());
        if (!file) return sendText(res, 404, "no such file of the page");
        res.set_content(std::string(file->content), std::string(file->mimeType));
    });
    server.Get("/font/song", [](const httplib::Request&, httplib::Response& res) {
        // Looked up once, at the first request; the result, found or not, stays until the program
        // ends.
        static const std::optional<std::filesystem::path> font = songFontFile();
        if (!font) return sendText(res, 404, "the Song font of the printouts is not installed");
        res.set_content(files::readWholeFile(*font, kMaxFontBytes, "a font file"), "font/collection");
        res.set_header("Cache-Control", "max-age=86400");
    });
    server.Get("/api/picture/([0-9]{1,9})", [this](const httplib::Request& req, httplib::Response& res) {
        // Nine digits at most fit an int (999999999 is below 2147483647), so stoi cannot go out of
        // range; the printout route relies on this too.
        const auto png = session.pictures().png(std::stoi(req.matches[1].str()));
        if (!png) return sendText(res, 404, "no such picture");
        res.set_content(*png, "image/png");
        res.set_header("Cache-Control", "private, max-age=86400");
    });
    server.Get("/api/printout/([0-9]{1,9})", [this](const httplib::Request& req, httplib::Response& res) {
        const auto file = session.printout(std::stoi(req.matches[1].str()));
        if (!file) return sendText(res, 404, "no such print job");
        res.set_content(files::readWholeFile(*file, files::kMaxDocumentBytes, "a printout"), "application/pdf");
    });

    Mailbox& mailbox = session.mailbox();
    server.Get("/api/window", counted([&mailbox](const httplib::Request&, httplib::Response& res) {
        // A job that does nothing still brings back a reply, and with it the window as it is now.
        sendReply(res, mailbox.submit([] { return Outcome{}; }));
    }));
    server.Post("/api/act", counted([this, &mailbox](const httplib::Request& req, httplib::Response& res) {
        // Parsed before the job is submitted, so a malformed body never reaches the host's thread.
        auto words = wordsOf(parseBody(req));
        sendReply(res, mailbox.submit([this, words = std::move(words)]() mutable {
            return session.person().act(std::move(words));
        }));
    }));
    server.Post("/api/save", counted([this, &mailbox](const httplib::Request&, httplib::Response& res) {
        sendReply(res, mailbox.submit([this] { return session.save(); }));
    }));
    server.Post("/api/save-as", counted([this, &mailbox](const httplib::Request& req, httplib::Response& res) {
        const json body = parseBody(req);
        if (!body.contains("name") || !body["name"].is_string()) throw std::invalid_argument("\"name\" must be a text");
        const std::string name = body["name"];
        // Without "replace" an existing file is kept and saveAs() answers 409.
        const bool replace = body.value("replace", false);
        sendReply(res, mailbox.submit([this, name, replace] { return session.saveAs(name, replace); }));
    }));
    server.Post("/api/quit", counted([this, &mailbox](const httplib::Request&, httplib::Response& res) {
        sendReply(res, mailbox.submit([this] { return session.quit(); }));
    }));
    server.Post("/api/upload", counted([this, &mailbox](const httplib::Request& req, httplib::Response& res) {
        // Measures the body that arrived, since contentLength() counts a request without the
        // header as 0.
        if (req.body.size() > kLargestUpload) return sendText(res, 413, "the file is larger than 16 MiB");
        const std::string offered = req.has_param("name") ? req.get_param_value("name") : "";
        // Takes the last part of the offered name: "pics/a.png" becomes "a.png".
        const std::string shown = std::filesystem::path(offered).filename().string();
        // The file is written before the job is submitted, since the dialog is answered with its
        // path.
        const std::filesystem::path kept = session.uploads().keep(offered, req.body);
        auto reply = mailbox.submit([this, kept, shown] { return session.person().answerFileDialog(kept.string(), shown); });
        // A file no dialog took is not kept.
        if (!reply || reply->outcome.status != 200) {
            std::error_code ignored;
            std::filesystem::remove(kept, ignored);
        }
        sendReply(res, reply);
    }));
}

WebServer::WebServer(ScreenSession& session, int port) : impl_(std::make_unique<Impl>(session)) {
    if (port == 0) {
        // Port 0 asks the system for a free port, and the number it gives is kept.
        impl_->port = impl_->server.bind_to_any_port(kLoopback);
        if (impl_->port <= 0) throw std::runtime_error("cannot listen on 127.0.0.1");
    } else {
        if (!impl_->server.bind_to_port(kLoopback, port))
            throw std::runtime_error("cannot listen on 127.0.0.1:" + std::to_string(port));
        impl_->port = port;
    }
    // The pre-routing handler dereferences checks, so they must be in place before start().
    impl_->checks.emplace(impl_->port, impl_->token);
    impl_->routes();
}

WebServer::~WebServer() { stop(); }

int WebServer::port() const { return impl_->port; }

std::string WebServer::address() const {
    return "http://127.0.0.1:" + std::to_string(impl_->port) + "/?token=" + impl_->token;
}

void WebServer::start() {
    // listen_after_bind() blocks until the server is stopped, hence the thread of its own.
    impl_->thread = std::thread([this] { impl_->server.listen_after_bind(); });
}

void WebServer::stop() {
    // Not joinable means never started or already stopped, so a second call, such as the
    // destructor's, does nothing.
    if (!impl_->thread.joinable()) return;
    // The last reply (to the request that ended the session) is still being written.
    for (int i = 0; i < 100 && impl_->busy > 0; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    // The loop above gives up after 100 times 20 ms, two seconds. busy drops when a handler
    // returns, which is before the response is written out, so a little more time is left for
    // that.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    impl_->server.stop();
    // join() has to come after stop(), which is what makes the listening end.
    impl_->thread.join();
}

} // namespace screen
