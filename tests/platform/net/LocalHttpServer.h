#pragma once
// An HTTP server on 127.0.0.1 and a free port, on its own thread, for tests
// of downloads: the test adds its routes, then starts it.
#include <httplib.h>

#include <chrono>
#include <string>
#include <thread>

namespace bc::test {

class LocalHttpServer {
public:
    httplib::Server server;

    void Start() {
        port_ = server.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server.listen_after_bind(); });
        // The port is bound already, so connections queue; wait until the
        // loop accepts them.
        while (!server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~LocalHttpServer() {
        server.stop();
        if (thread_.joinable()) thread_.join();
    }
    std::string Url(const std::string& path = "/") const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
    int port() const { return port_; }

private:
    int port_ = 0;
    std::thread thread_;
};

}  // namespace bc::test
