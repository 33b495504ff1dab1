#pragma once

#include <condition_variable>
#include <functional>
#include <future>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "platform/sdl/handles.h"

namespace platform::sdl {

/// Decodes pictures on worker threads, so that the many pictures of a new scene are decoded side by side
/// while the first of them is already being uploaded. A decode holds several times its picture's size for a
/// while, so the workers together hold at most a given number of pixels, besides any one picture.
class PictureDecoder {
public:
    using Load = std::function<Owned<SDL_Surface>(const std::string& texture)>;

    /// `load` is called on the workers, so it must be safe to call from several threads at once.
    PictureDecoder(Load load, unsigned threads, std::int64_t pixelsAtOnce);
    ~PictureDecoder();
    PictureDecoder(const PictureDecoder&) = delete;
    PictureDecoder& operator=(const PictureDecoder&) = delete;

    /// Starts decoding a picture of so many pixels, after those asked before it, unless it has already been
    /// asked.
    void request(const std::string& texture, std::int64_t pixels);
    /// Waits for what was requested, or decodes it here if it was not or no worker has begun it yet. Throws
    /// what the load threw.
    Owned<SDL_Surface> take(const std::string& texture);
    /// Forgets what was requested and not taken; what is being decoded is thrown away when done.
    void forget();

private:
    struct Job {
        std::packaged_task<Owned<SDL_Surface>()> task;
        std::future<Owned<SDL_Surface>> decoded;
        std::int64_t pixels = 0;
        bool begun = false;
    };

    void work();
    /// Where the next job that a worker may begin stands in `order_`; its end if none may.
    std::vector<std::string>::iterator next();
    void finish(Job& job);

    Load load_;
    std::int64_t pixelsAtOnce_;
    std::int64_t pixelsHeld_ = 0;  ///< By the jobs that workers have begun and nobody has taken.
    std::mutex mutex_;
    std::condition_variable wake_;
    std::vector<std::string> order_;  ///< Of the jobs not yet begun.
    std::unordered_map<std::string, Job> jobs_;
    bool stopping_ = false;
    std::vector<std::thread> workers_;
};

}  // namespace platform::sdl
