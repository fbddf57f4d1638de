#pragma once

#include <exception>
#include <type_traits>

namespace standin {

/// Runs the body of a steering function. When the model refuses, the answer is false, 0 or empty; a body without a
/// result answers true.
template <class Body>
auto Quietly(Body&& body) noexcept
{
    using Result = std::invoke_result_t<Body>;
    if constexpr (std::is_void_v<Result>) {
        return Quietly([&] { return body(), true; });
    } else {
        try {
            return body();
        } catch (const std::exception&) {
            return Result{};
        }
    }
}

} // namespace standin
