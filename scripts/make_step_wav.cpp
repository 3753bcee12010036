// Writes the test walk's footstep: a short, soft thud of filtered noise, 16-bit mono PCM.
// Usage: make_step_wav <output.wav>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <algorithm>
#include <vector>

namespace {

void put16(std::vector<unsigned char> &out, uint16_t v)
{
    out.push_back(static_cast<unsigned char>(v & 0xFF));
    out.push_back(static_cast<unsigned char>(v >> 8));
}

void put32(std::vector<unsigned char> &out, uint32_t v)
{
    put16(out, static_cast<uint16_t>(v & 0xFFFF));
    put16(out, static_cast<uint16_t>(v >> 16));
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output.wav>\n", argv[0]);
        return 2;
    }
    const uint32_t rate = 22050;
    const uint32_t count = rate * 12 / 100;   // 120 ms
    std::vector<int16_t> samples(count);
    uint32_t seed = 0x2545F491u;              // fixed, so every build writes the same file
    double low = 0, lower = 0;
    for (uint32_t i = 0; i < count; ++i) {
        seed = seed * 1664525u + 1013904223u;
        const double noise = (static_cast<double>(seed >> 8) / double(1u << 24)) * 2.0 - 1.0;
        // Two one-pole low passes leave the dull part of the noise; a quick attack and an
        // exponential decay make it a step.
        low += 0.18 * (noise - low);
        lower += 0.18 * (low - lower);
        const double t = double(i) / rate;
        const double envelope = std::min(1.0, t / 0.004) * std::exp(-t / 0.025);
        const double thump = 0.35 * std::sin(2 * M_PI * 95 * t) * std::exp(-t / 0.03);
        double v = (lower * 2.6 + thump) * envelope;
        v = std::max(-1.0, std::min(1.0, v));
        samples[i] = static_cast<int16_t>(std::lround(v * 20000));
    }

    std::vector<unsigned char> out;
    const uint32_t dataBytes = count * 2;
    for (char c : {'R', 'I', 'F', 'F'}) out.push_back(static_cast<unsigned char>(c));
    put32(out, 36 + dataBytes);
    for (char c : {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '}) out.push_back(static_cast<unsigned char>(c));
    put32(out, 16);
    put16(out, 1);             // PCM
    put16(out, 1);             // mono
    put32(out, rate);
    put32(out, rate * 2);      // bytes per second
    put16(out, 2);             // block align
    put16(out, 16);            // bits per sample
    for (char c : {'d', 'a', 't', 'a'}) out.push_back(static_cast<unsigned char>(c));
    put32(out, dataBytes);
    for (int16_t s : samples)
        put16(out, static_cast<uint16_t>(s));

    std::FILE *f = std::fopen(argv[1], "wb");
    if (!f) {
        std::perror(argv[1]);
        return 1;
    }
    const bool ok = std::fwrite(out.data(), 1, out.size(), f) == out.size();
    if (std::fclose(f) != 0 || !ok) {
        std::fprintf(stderr, "%s: write failed\n", argv[1]);
        return 1;
    }
    return 0;
}
