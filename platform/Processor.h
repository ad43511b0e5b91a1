// The one place that decides which instructions the pixel code may use.
#pragma once

/// The processor has AVX2, and it has not been forbidden.
bool UseAvx2();

/// Lets a test or a benchmark run the portable forms on a processor that has more.
void AllowAvx2(bool pAllow);

/// Picks one of two forms that give the same bytes.
template <class T>
T PickForProcessor(T pPortable, T pAvx2)
{
    return UseAvx2() ? pAvx2 : pPortable;
}

namespace Detail
{

template <auto Function, class... TArguments>
[[gnu::target("avx2"), gnu::flatten]] void CompiledForAvx2(TArguments... pArguments)
{
    Function(pArguments...);
}

} // namespace Detail

/// For a plain loop that the compiler vectorises: picks between the function and a copy of it compiled for AVX2.
template <auto Function>
auto PickForProcessor()
{
    return PickForProcessor<decltype(Function)>(Function, Detail::CompiledForAvx2<Function>);
}
