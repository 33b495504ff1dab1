/*
 * Runs the load function on worker threads ahead of the moment its result is wanted. A request
 * puts a job in `jobs_` and its name in `order_`; a worker takes the name out when it begins the
 * job, and `take` then collects the result through the future. One mutex guards both containers
 * and the count of pixels held, while the loads themselves run outside it.
 */
#include "platform/sdl/picture_decoder.h"

#include <algorithm>

namespace platform::sdl {

PictureDecoder::PictureDecoder(Load load, unsigned threads, std::int64_t pixelsAtOnce)
    : load_(std::move(load)), pixelsAtOnce_(pixelsAtOnce) {
    for (unsigned i = 0; i < threads; ++i) workers_.emplace_back([this] { work(); });
}

PictureDecoder::~PictureDecoder() {
    {
        const std::scoped_lock lock(mutex_);
        stopping_ = true;
    }
    // Jobs not yet begun are dropped, but a load under way runs to its end before the join
    // returns.
    wake_.notify_all();
    for (std::thread& worker : workers_) worker.join();
}

void PictureDecoder::request(const std::string& texture, std::int64_t pixels) {
    if (workers_.empty()) return;
    {
        const std::scoped_lock lock(mutex_);
        if (jobs_.contains(texture)) return;
        Job& job = jobs_[texture];
        job.task = std::packaged_task<Owned<SDL_Surface>()>([this, texture] { return load_(texture); });
        job.decoded = job.task.get_future();
        job.pixels = pixels;
        order_.push_back(texture);
    }
    wake_.notify_one();
}

Owned<SDL_Surface> PictureDecoder::take(const std::string& texture) {
    std::future<Owned<SDL_Surface>> decoded;
    {
        const std::scoped_lock lock(mutex_);
        const auto found = jobs_.find(texture);
        if (found != jobs_.end()) {
            if (found->second.begun) {
                decoded = std::move(found->second.decoded);
                // Gives the pixels back before `get` below has waited, so another worker may begin
                // while this decode still runs.
                finish(found->second);
            } else {
                // A name left in `order_` without its job would make `jobs_.at` throw in a worker.
                std::erase(order_, texture);
            }
            jobs_.erase(found);
        }
    }
    wake_.notify_all();
    return decoded.valid() ? decoded.get() : load_(texture);
}

void PictureDecoder::forget() {
    {
        const std::scoped_lock lock(mutex_);
        for (auto& [texture, job] : jobs_) finish(job);
        jobs_.clear();
        order_.clear();
    }
    wake_.notify_all();
}

void PictureDecoder::finish(Job& job) {
    if (job.begun) pixelsHeld_ -= job.pixels;
}

std::vector<std::string>::iterator PictureDecoder::next() {
    return std::ranges::find_if(order_, [&](const std::string& texture) {
        // With nothing held, even a picture above the limit may begin, or it would wait forever.
        // Otherwise a smaller one can overtake: with a limit of 100 and 60 held, a job of 50 is
        // passed over and one of 30 begins.
        return pixelsHeld_ == 0 || pixelsHeld_ + jobs_.at(texture).pixels <= pixelsAtOnce_;
    });
}

void PictureDecoder::work() {
    for (;;) {
        std::packaged_task<Owned<SDL_Surface>()> task;
        {
            std::unique_lock lock(mutex_);
            auto queued = order_.end();
            wake_.wait(lock, [&] { return stopping_ || (queued = next()) != order_.end(); });
            if (stopping_) return;
            Job& job = jobs_.at(*queued);
            order_.erase(queued);
            job.begun = true;
            pixelsHeld_ += job.pixels;
            // Moved out of the job, because `take` or `forget` may erase the job while the task
            // runs.
            task = std::move(job.task);
        }
        task();
    }
}

}  // namespace platform::sdl
