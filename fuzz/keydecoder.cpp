// The keyboard decoder on any bytes arriving at any times, typed in any of
// the locale's sets: only whole keys come out, an extended key always with
// a known scan code.
#include <string_view>

#include "fuzzsupport.h"
#include "platform/terminal/keydecoder.h"

namespace {

void drain(platform::keydecoder& decoder) {
    while (decoder.haskey()) {
        platform::keypress k = decoder.takekey();
        fuzzsupport::require(!k.none());
        if (k.extended) fuzzsupport::require(platform::findextended(k.code) != nullptr);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    platform::keydecoder decoder;
    std::int64_t now = 0;
    // The first byte chooses the set the characters are typed in.
    const platform::charset sets[] = {platform::charset::utf8, platform::charset::latin1,
                                      platform::charset::latin9, platform::charset::ascii};
    if (size > 0) decoder.settyped(sets[data[0] % 4]);
    // Then the first byte of each chunk says how long after the last one it came
    // and how many bytes it holds.
    std::size_t at = 1;
    while (at < size) {
        unsigned char control = data[at++];
        now += (control & 0x0F) * 4;
        std::size_t length = (control >> 4) + 1;
        if (length > size - at) length = size - at;
        decoder.tick(now);
        drain(decoder);
        if (length) decoder.feed(std::string_view(reinterpret_cast<const char*>(data + at), length), now);
        at += length;
        drain(decoder);
    }
    decoder.finish();
    drain(decoder);
    fuzzsupport::require(!decoder.holding());
    return 0;
}
