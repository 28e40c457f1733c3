#include "ReadingThread.h"

#include "HugePages.h"

#include <algorithm>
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
// the file and frees the bytes.
struct ReadingThread::Shared {
    enum class State {
        Idle,   // the bytes belong to the owner
        Asked,  // the thread reads into the room after them
        Done,   // the read has returned; `got` tells what it brought
        Closed, // the owner has gone; the thread ends
    };

    // The room is left uninitialised, so that a file stopped early touches
    // only its start. The file is held first, so that it is closed when the
    // room cannot be had.
    Shared(FileDescriptor held, qsizetype expectedSize) : file(std::move(held)) {
        bytes.reserve(expectedSize);
        AdviseHugePages(bytes.data(), std::size_t(bytes.capacity()));
    }

    const FileDescriptor file;
    QByteArray bytes;
    qsizetype filled = 0;   // bytes read so far, at the start of `bytes`
    char* target = nullptr; // where the asked read puts its bytes
    qsizetype wanted = 0;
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
        char* const target = shared->target;
        const qsizetype wanted = shared->wanted;
        lock.unlock();
        ssize_t got;
        do {
            got = ::read(shared->file.Get(), target, std::size_t(wanted));
        } while (got < 0 && errno == EINTR);
        lock.lock();
        if (shared->state == State::Closed)
            return;
        shared->got = got < 0 ? -1 : qsizetype(got);
        shared->state = State::Done;
        shared->changed.notify_all();
    }
}

ReadingThread::ReadingThread(FileDescriptor file, qsizetype expectedSize)
    : shared_(std::make_shared<Shared>(std::move(file), expectedSize)) {
    std::thread([shared = shared_] { ReadOnRequest(shared); }).detach();
}

ReadingThread::~ReadingThread() {
    {
        const std::lock_guard lock(shared_->mutex);
        shared_->state = Shared::State::Closed;
    }
    shared_->changed.notify_all();
}

std::optional<qsizetype> ReadingThread::Read(qsizetype count,
                                             const std::function<bool()>& stopWaiting) {
    Shared& shared = *shared_;
    std::unique_lock lock(shared.mutex);
    // Within the room made, so that the bytes are not moved; beyond it (a
    // file larger than expected) the room grows.
    const qsizetype room = shared.bytes.capacity() - shared.filled;
    if (room > 0)
        count = std::min(count, room);
    shared.bytes.resize(shared.filled + count);
    shared.target = shared.bytes.data() + shared.filled;
    shared.wanted = count;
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
    if (shared.got > 0)
        shared.filled += shared.got;
    return shared.got;
}

QByteArray ReadingThread::TakeBytes(qsizetype count) {
    Shared& shared = *shared_;
    const std::lock_guard lock(shared.mutex);
    count = std::min(count, shared.filled);
    // An abandoned read may still write after the bytes read so far.
    if (shared.state == Shared::State::Asked)
        return QByteArray(shared.bytes.constData(), count);
    QByteArray bytes = std::move(shared.bytes);
    bytes.resize(count);
    // A read stopped early leaves most of the room unused.
    if (bytes.capacity() - count > count)
        bytes.squeeze();
    return bytes;
}

} // namespace platform
