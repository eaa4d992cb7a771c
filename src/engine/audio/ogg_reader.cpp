/*
 * Checks and decodes Ogg Vorbis sound held in memory. CheckOggPages walks the pages of the
 * container and throws at the first fault it meets, while OggReader lets vorbisfile read the bytes
 * through the callbacks in Source. Decoding is lazy: Next asks DecodeMore for a block only when
 * the last one is used up, and Seek discards what is left of it.
 */
#include "engine/audio/ogg_reader.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <cstring>
#include <map>

namespace engine {

namespace {

constexpr long LOWEST_FREQUENCY = 1000;
constexpr long HIGHEST_FREQUENCY = 192000;
constexpr int SAMPLES_PER_READ = 1024;
constexpr int BYTES_PER_CHECK = 32 * 1024;

}  // namespace

void CheckOggPages(std::string_view bytes) {
    ogg_sync_state sync;
    ogg_sync_init(&sync);
    // Frees the buffer inside `sync` on every way out, the throws included; the struct itself is
    // on the stack.
    const std::unique_ptr<ogg_sync_state, decltype(&ogg_sync_clear)> cleanUp(&sync, ogg_sync_clear);

    size_t checked = 0;
    bool hasEnded = false;
    // The number of the page due next in each stream. A page left out breaks no checksum, but the decoder
    // would skip over the gap.
    std::map<int, long> nextPages;
    for (size_t offset = 0; offset < bytes.size(); offset += BYTES_PER_CHECK) {
        const size_t copied = bytes.copy(ogg_sync_buffer(&sync, BYTES_PER_CHECK), BYTES_PER_CHECK, offset);
        ogg_sync_wrote(&sync, static_cast<long>(copied));
        // The call returns the length of a whole page with a good checksum, a negative number when
        // it had to skip bytes, and 0 when it needs more data, which ends this loop. A page that
        // straddles two chunks waits in the buffer for the next one.
        for (ogg_page page; const long length = ogg_sync_pageseek(&sync, &page);) {
            if (length < 0) throw DataError("the sound is damaged at byte " + std::to_string(checked));
            const long number = ogg_page_pageno(&page);
            // The first page seen of a stream sets its own expected number, so numbering may begin
            // anywhere but must then rise by one.
            long& next = nextPages.try_emplace(ogg_page_serialno(&page), number).first->second;
            if (number != next)
                throw DataError("the sound is missing a page before byte " + std::to_string(checked));
            next = number + 1;
            checked += length;
            hasEnded = ogg_page_eos(&page);
        }
    }
    // Only whole pages are counted, so a partial page at the end leaves `checked` short. Empty
    // input fails too, as no page has ended a stream.
    if (!hasEnded || checked != bytes.size()) throw DataError("the sound is cut short");
}

/// The bytes, as the file that the decoder expects.
struct OggReader::Source {
    std::string_view bytes;
    size_t offset = 0;

    static size_t Read(void* to, size_t size, size_t count, void* self) {
        auto& source = *static_cast<Source*>(self);
        // The copy stops at the end of the bytes. It would throw for an offset beyond them, which
        // Seek refuses to set.
        const size_t copied = source.bytes.copy(static_cast<char*>(to), size * count, source.offset);
        source.offset += copied;
        return copied / size;
    }

    static int Seek(void* self, ogg_int64_t offset, int whence) {
        auto& source = *static_cast<Source*>(self);
        if (whence == SEEK_CUR) offset += Tell(self);
        if (whence == SEEK_END) offset += std::ssize(source.bytes);
        if (offset < 0 || offset > std::ssize(source.bytes)) return -1;
        source.offset = static_cast<size_t>(offset);
        return 0;
    }

    static long Tell(void* self) { return static_cast<long>(static_cast<Source*>(self)->offset); }
};

OggReader::OggReader(std::string_view bytes)
    : _source(std::make_unique<Source>(Source{bytes})), _file(std::make_unique<OggVorbis_File>()) {
    // There is no close callback, because the bytes belong to the caller.
    const ov_callbacks callbacks{Source::Read, Source::Seek, nullptr, Source::Tell};
    if (ov_open_callbacks(_source.get(), _file.get(), nullptr, 0, callbacks) != 0)
        throw DataError("the sound is no Ogg Vorbis file");

    const vorbis_info& info = *ov_info(_file.get(), 0);
    if (ov_streams(_file.get()) != 1 || info.channels > 2 || info.rate < LOWEST_FREQUENCY ||
        info.rate > HIGHEST_FREQUENCY || SampleCount() <= 0) {
        // The destructor does not run when a constructor throws, so the decoder is cleared here.
        ov_clear(_file.get());
        throw DataError("the sound is empty, or no single mono or stereo stream at a usual rate");
    }
}

OggReader::~OggReader() {
    ov_clear(_file.get());
}

int64_t OggReader::SampleCount() const {
    return ov_pcm_total(_file.get(), -1);
}

int OggReader::Frequency() const {
    return static_cast<int>(ov_info(_file.get(), 0)->rate);
}

void OggReader::Seek(int64_t sample) {
    _available = 0;
    // A failed seek counts as the end: Next gives silence until another seek succeeds.
    _hasEnded = ov_pcm_seek(_file.get(), sample) != 0;
}

StereoSample OggReader::Next() {
    if (_available == 0 && !_hasEnded) DecodeMore();
    if (_hasEnded) return {};
    --_available;
    return {*_left++, *_right++};
}

void OggReader::DecodeMore() {
    float** channels = nullptr;
    const long count = ov_read_float(_file.get(), &channels, SAMPLES_PER_READ, nullptr);
    // Zero is the end of the sound and a negative count an error; both stop the decoding until the
    // next Seek.
    _hasEnded = count <= 0;
    if (_hasEnded) return;
    _available = count;
    _left = channels[0];
    // The last channel is index 1 in stereo and index 0 in mono, where both sides then read the
    // same samples.
    _right = channels[ov_info(_file.get(), 0)->channels - 1];
}

}  // namespace engine
