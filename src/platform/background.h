// Work done on a thread of its own while the program goes on.
#pragma once
#include <cstddef>
#include <functional>
#include <future>
#include <memory>
#include <type_traits>

namespace platform {

// Starts the work on a thread that is left to finish on its own, with
// every signal blocked there, so that signals still reach the program's
// own thread. False when no thread could be started (the work not done).
bool startbackground(std::function<void()> work);

// The same, with the work's result (or what it threw) to be taken from
// the future; an empty future when no thread could be started.
template <class F>
std::future<std::invoke_result_t<F>> inbackground(F work) {
    using result = std::invoke_result_t<F>;
    auto task = std::make_shared<std::packaged_task<result()>>(std::move(work));
    std::future<result> answer = task->get_future();
    if (!startbackground([task] { (*task)(); })) return {};
    return answer;
}

}  // namespace platform
