#pragma once

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <fcntl.h>
#include <mutex>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

// Conditions under which file operations fail, set up for the life of an
// object and undone after it, so that tests can show what a failure leaves.

// Takes away root's power to write anything, so that access rights are
// tested for what they are (tests run as root); as another user it does nothing.
class Unprivileged {
public:
    Unprivileged() {
        if (::geteuid() != 0)
            return;
        constexpr uid_t kNobody = 65534;
        active_ = ::setegid(kNobody) == 0 && ::seteuid(kNobody) == 0;
    }
    ~Unprivileged() {
        if (active_) {
            (void)::seteuid(0);
            (void)::setegid(0);
        }
    }
    Unprivileged(const Unprivileged&) = delete;
    Unprivileged& operator=(const Unprivileged&) = delete;
    bool Failed() const { return ::geteuid() == 0; }

private:
    bool active_ = false;
};

// Lets the process write files of a few bytes only, as a full disk would.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &old_);
        previous_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = old_;
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, previous_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit old_{};
    void (*previous_)(int) = SIG_DFL;
};

// Uses up every file number the process may have.
class NoFreeFileNumbers {
public:
    NoFreeFileNumbers() {
        ::getrlimit(RLIMIT_NOFILE, &old_);
        rlimit limit = old_;
        limit.rlim_cur = std::min<rlim_t>(old_.rlim_cur, 256);
        ::setrlimit(RLIMIT_NOFILE, &limit);
        for (int fd; (fd = ::open("/dev/null", O_RDONLY | O_CLOEXEC)) >= 0;)
            held_.push_back(fd);
    }
    ~NoFreeFileNumbers() {
        for (int fd : held_)
            ::close(fd);
        ::setrlimit(RLIMIT_NOFILE, &old_);
    }
    NoFreeFileNumbers(const NoFreeFileNumbers&) = delete;
    NoFreeFileNumbers& operator=(const NoFreeFileNumbers&) = delete;

private:
    rlimit old_{};
    std::vector<int> held_;
};

// A FIFO in a file's place, for the life of the object. Opening it to read
// waits for a writer, and so would a game that opened it so: after a few
// seconds the object opens it to write, which frees any such reader (it then
// reads nothing), and Blocked() tells that a reader was kept waiting. A test
// of a reader that blocks thus fails instead of hanging.
class FifoInPlace {
public:
    explicit FifoInPlace(std::string path) : path_(std::move(path)) {
        // Anyone may open it, the watchdog too when the test runs as another user.
        made_ = ::mkfifo(path_.c_str(), 0666) == 0 && ::chmod(path_.c_str(), 0666) == 0;
        watchdog_ = std::thread([this] { Watch(); });
    }
    ~FifoInPlace() {
        {
            std::lock_guard lock(mutex_);
            done_ = true;
        }
        wake_.notify_all();
        watchdog_.join();
    }
    FifoInPlace(const FifoInPlace&) = delete;
    FifoInPlace& operator=(const FifoInPlace&) = delete;

    bool Made() const { return made_; }
    bool Blocked() const { return blocked_; }

private:
    void Watch() {
        std::unique_lock lock(mutex_);
        if (wake_.wait_for(lock, std::chrono::seconds(3), [this] { return done_; }))
            return;
        // Opening to write without waiting succeeds only while a reader has it open.
        while (!wake_.wait_for(lock, std::chrono::milliseconds(100), [this] { return done_; })) {
            const int fd = ::open(path_.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (fd >= 0) {
                blocked_ = true;
                ::close(fd);
            }
        }
    }

    std::string path_;
    bool made_ = false;
    std::atomic<bool> blocked_ = false;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool done_ = false;
    std::thread watchdog_;
};
