#include "ReadingThread.h"

#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <unistd.h>

namespace platform {
namespace {

// How long a read may take before the stop test is first asked, and how often
// it is asked after that: a file that can be read is read without asking (so
// that a read stopped from the start still brings its first bytes), and a read
// that does not return is given up at once to a person holding Esc.
constexpr std::chrono::milliseconds kPatience(100);

} // namespace

// What the owner and the thread share; the last of the two to let go closes
// the file.
struct ReadingThread::Shared {
    enum class State {
        Idle,   // the buffer belongs to the owner
        Asked,  // the thread reads into the buffer
        Done,   // the read has returned; `got` tells what it brought
        Closed, // the owner has gone; the thread ends
    };

    // The buffer is left uninitialised: a small file touches only its start.
    // The file is held first, so that it is closed when the buffer cannot be had.
    Shared(FileDescriptor held, qsizetype size)
        : file(std::move(held)), bufferSize(size), buffer(new char[size]) {}

    const FileDescriptor file;
    const qsizetype bufferSize;
    const std::unique_ptr<char[]> buffer;
    std::mutex mutex;
    std::condition_variable changed;
    State state = State::Idle;
    qsizetype got = 0;
};

void ReadingThread::ReadOnRequest(const std::shared_ptr<Shared>& shared) {
    using State = Shared::State;
    std::unique_lock lock(shared->mutex);
    for (;;) {
        shared->changed.wait(
            lock, [&] { return shared->state == State::Asked || shared->state == State::Closed; });
        if (shared->state == State::Closed)
            return;
        lock.unlock();
        ssize_t got;
        do {
            got = ::read(shared->file.Get(), shared->buffer.get(), shared->bufferSize);
        } while (got < 0 && errno == EINTR);
        lock.lock();
        if (shared->state == State::Closed)
            return;
        shared->got = got < 0 ? -1 : qsizetype(got);
        shared->state = State::Done;
        shared->changed.notify_all();
    }
}

ReadingThread::ReadingThread(FileDescriptor file, qsizetype bufferSize)
    : shared_(std::make_shared<Shared>(std::move(file), bufferSize)) {
    std::thread([shared = shared_] { ReadOnRequest(shared); }).detach();
}

ReadingThread::~ReadingThread() {
    {
        const std::lock_guard lock(shared_->mutex);
        shared_->state = Shared::State::Closed;
    }
    shared_->changed.notify_all();
}

std::optional<qsizetype> ReadingThread::Read(const std::function<bool()>& stopWaiting) {
    Shared& shared = *shared_;
    std::unique_lock lock(shared.mutex);
    shared.state = Shared::State::Asked;
    shared.changed.notify_all();
    const auto done = [&shared] { return shared.state == Shared::State::Done; };
    if (stopWaiting) {
        while (!shared.changed.wait_for(lock, kPatience, done)) {
            lock.unlock();
            const bool stop = stopWaiting();
            lock.lock();
            if (stop && !done())
                return std::nullopt;
        }
    } else {
        shared.changed.wait(lock, done);
    }
    shared.state = Shared::State::Idle;
    return shared.got;
}

const char* ReadingThread::Buffer() const {
    return shared_->buffer.get();
}

} // namespace platform
