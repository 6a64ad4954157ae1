#pragma once
// The session's web server: the page, its font and pictures, the print jobs' PDFs, and the
// actions, on 127.0.0.1 only. Every request passes the RequestChecks first; an action is handed
// to the host's thread as a job and answered once the host is idle again, with the outcome and
// the window's description:
//
//   GET  /?token=T          sets the token cookie and sends the page on to /
//   GET  /  /screen.js  /screen.css  /font/song
//   GET  /api/window        the window, once the host is idle
//   POST /api/act           {"words": ["type", "付款人全称_fkrmc_1", "北"]}  (a script line's words)
//   POST /api/save          POST /api/save-as {"name": "x.json", "replace": false}   POST /api/quit
//   POST /api/upload?name=N the file for the waiting file dialog, as the body
//   GET  /api/picture/ID    a picture as PNG;   GET /api/printout/ID  a print job's PDF
//
// Replies to actions: {"status": 200 | 409, "message": "...", "window": {...}}.

#include <memory>
#include <string>

namespace screen {

class ScreenSession;

class WebServer {
public:
    /// Binds 127.0.0.1:`port` (0: a free port); std::runtime_error when that fails.
    WebServer(ScreenSession& session, int port);
    ~WebServer();
    WebServer(const WebServer&) = delete;
    WebServer& operator=(const WebServer&) = delete;

    int port() const;
    /// The address to open: http://127.0.0.1:PORT/?token=TOKEN.
    std::string address() const;

    /// Serves on threads of its own until stop().
    void start();
    /// Lets the requests being answered finish (a moment at most), then stops.
    void stop();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace screen
