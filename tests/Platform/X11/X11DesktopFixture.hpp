#pragma once

#include "Platform/X11/X11Connection.hpp"
#include "Platform/X11/XvfbServer.hpp"
#include "SkipOrFail.hpp"
#include "Support/ManualMainQueue.hpp"

#include <gtest/gtest.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace orv::test {

// A private X server with the program's connection and a second client that plays the user's applications
// (their windows, their focus) or another program. Skips the test when no X server can be started.
class X11Desktop : public testing::Test {
private:
    // First, so that it stops after both clients have closed their connections.
    std::optional<XvfbServer> server_;

protected:
    void SetUp() override {
        std::string whyNot;
        std::optional<XvfbServer> started = XvfbServer::start(whyNot);
        if (!started) {
            ORV_SKIP_OR_FAIL("no private X server: " << whyNot);
        }
        server_.emplace(std::move(*started));
        connection = X11Connection::open(server_->displayName(), whyNot);
        ASSERT_NE(connection, nullptr) << whyNot;
        other = XOpenDisplay(server_->displayName().c_str());
        ASSERT_NE(other, nullptr);
    }

    void TearDown() override {
        if (other != nullptr) {
            XCloseDisplay(other);
        }
    }

    // Lets the server carry out both clients' requests, hands the program its events and runs what they
    // queued.
    void settle() {
        XSync(other, False);
        XSync(connection->display(), False);
        connection->dispatchPending();
        mainQueue.drain();
    }

    // A mapped window of the other client, under the root unless a parent is given; with a WM_CLASS when a
    // class is given, and a _NET_WM_PID when a process is.
    Window makeWindow(std::optional<std::string> applicationClass, std::optional<long> process = std::nullopt,
                      Window parent = None) {
        const Window window =
            XCreateSimpleWindow(other, parent == None ? DefaultRootWindow(other) : parent, 0, 0, 100, 100, 0, 0, 0);
        if (applicationClass) {
            std::string instance = "instance";
            XClassHint hint{instance.data(), applicationClass->data()};
            XSetClassHint(other, window, &hint);
        }
        if (process) {
            XChangeProperty(other, window, XInternAtom(other, "_NET_WM_PID", False), XA_CARDINAL, 32, PropModeReplace,
                            reinterpret_cast<const unsigned char*>(&*process), 1);
        }
        XMapWindow(other, window);
        XSync(other, False);
        return window;
    }

    std::string displayName() const { return server_->displayName(); }
    bool setLayouts(const std::string& layouts) { return server_->setLayouts(layouts); }
    bool loadKeymap(const std::string& file) { return server_->loadKeymap(file); }

    void focus(Window window) { XSetInputFocus(other, window, RevertToParent, CurrentTime); }

    // Sets or removes a property of the root as a window manager would.
    void setRootWindowProperty(const char* name, std::optional<Window> window) {
        const Atom atom = XInternAtom(other, name, False);
        if (window) {
            XChangeProperty(other, DefaultRootWindow(other), atom, XA_WINDOW, 32, PropModeReplace,
                            reinterpret_cast<const unsigned char*>(&*window), 1);
        } else {
            XDeleteProperty(other, DefaultRootWindow(other), atom);
        }
    }

    std::unique_ptr<X11Connection> connection;
    Display* other = nullptr;
    ManualMainQueue mainQueue;
};

}  // namespace orv::test
