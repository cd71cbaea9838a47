#include "platform/temporaryname.h"

#include <array>

#include "platform/randombytes.h"

namespace quorl {
namespace {

constexpr std::string_view kTemporaryPrefix = ".quorl-save-";
constexpr std::size_t kRandomLength = 6;
constexpr std::string_view kRandomAlphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

}  // namespace

std::string newTemporaryName() {
    std::array<unsigned char, kRandomLength> random{};
    fillRandomBytes(random);
    std::string name(kTemporaryPrefix);
    for (unsigned char byte : random) name += kRandomAlphabet[byte % kRandomAlphabet.size()];
    return name;
}

bool isTemporaryName(std::string_view name) {
    return name.size() == kTemporaryPrefix.size() + kRandomLength &&
           name.starts_with(kTemporaryPrefix) &&
           name.find_first_not_of(kRandomAlphabet, kTemporaryPrefix.size()) == std::string::npos;
}

}  // namespace quorl
