/*
 * Packs a recorded run into a compact byte string and reads it back, refusing input that does not
 * fit. The layout is a header with counts, the checkpoint times, then per sample a time, the
 * chassis pose and the wheel poses, with a checksum over all of it at the end. Encode and Decode
 * go through these fields in the same order, and SizeOf states the same layout as a length, so a
 * change to one has to be made in all three.
 */
#include "ghosts/GhostFile.h"

#include <cmath>
#include <cstdint>
#include <cstring>

namespace bc::GhostFile {
namespace {

constexpr char kMagic[8] = {'B', 'C', 'G', 'H', 'O', 'S', 'T', '\0'};
// Magic, version and wheel count, then level, vehicle, stars and time at four bytes each, then the
// two counts: 36 bytes in all.
constexpr std::size_t kHeaderBytes = 8 + 2 + 2 + 4 * 4 + 4 + 4;
constexpr std::size_t kChecksumBytes = 8;
constexpr std::size_t kSampleBytes = 4 + 12 + 8;
constexpr std::size_t kWheelBytes = 6 + 8;
constexpr float kMostCoordinate = 1e5f;  // metres: far past any course
// Wheel positions are kept as whole millimetres in 16 bits, which reaches 32.767 m either way:
// 0.4567 m is stored as 457 and read back as 0.457.
constexpr float kMillimetres = 1000.0f;
constexpr float kUnit = 32767.0f;

// Mixes in one byte at a time, so both the values and their order count; the multiplication wraps
// at 64 bits. The cast to unsigned char gives the same sum whether or not char is signed. Changing
// either constant makes files already written fail the check.
std::uint64_t Checksum(std::string_view bytes) {
    std::uint64_t h = 1469598103934665603ull;
    for (const char c : bytes) {
        h ^= static_cast<unsigned char>(c);
        h *= 1099511628211ull;
    }
    return h;
}

class Writer {
public:
    explicit Writer(std::string& out) : out_(out) {}
    void Bytes(const void* p, std::size_t n) { out_.append(static_cast<const char*>(p), n); }
    // Lowest byte first whatever the machine's own order: 0x1234 in two bytes is written as 0x34,
    // 0x12.
    void U(std::uint64_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) out_.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
    }
    void I16(float v) {
        // Clamped before rounding, as a larger value would not fit in 16 bits and would come back
        // as a different number. A NaN ends up as 32767.
        const long n = std::lround(std::fmax(-32767.0f, std::fmin(32767.0f, v)));
        U(static_cast<std::uint16_t>(static_cast<std::int16_t>(n)), 2);
    }
    void I32(int v) { U(static_cast<std::uint32_t>(v), 4); }
    void F32(float v) {
        std::uint32_t bits;
        std::memcpy(&bits, &v, 4);
        U(bits, 4);
    }
    void Rotation(const Quaternion& q) {
        // Scaled to length 1 first, so each component lies between -1 and 1 and fits the 16-bit
        // scale.
        const Quaternion n = q.Normalized();
        for (const float c : {n.x, n.y, n.z, n.w}) I16(c * kUnit);
    }

private:
    std::string& out_;
};

class Reader {
public:
    explicit Reader(std::string_view in) : in_(in) {}
    // Does not check the end of the input: Decode has to compare the length before it reads.
    std::uint64_t U(int bytes) {
        std::uint64_t v = 0;
        for (int i = 0; i < bytes; ++i) v |= std::uint64_t{static_cast<unsigned char>(in_[at_ + i])} << (8 * i);
        at_ += static_cast<std::size_t>(bytes);
        return v;
    }
    float I16() { return static_cast<float>(static_cast<std::int16_t>(static_cast<std::uint16_t>(U(2)))); }
    int I32() { return static_cast<std::int32_t>(static_cast<std::uint32_t>(U(4))); }
    float F32() {
        const auto bits = static_cast<std::uint32_t>(U(4));
        float v;
        std::memcpy(&v, &bits, 4);
        return v;
    }
    // False for a rotation with no direction (all zero), which no run writes.
    bool Rotation(Quaternion& q) {
        // Values in braces are evaluated from left to right, so the components are read in the
        // order they were written. As arguments of an ordinary call the order would not be fixed.
        q = {I16() / kUnit, I16() / kUnit, I16() / kUnit, I16() / kUnit};
        // Compares the squared length, so 0.25 means a length of one half. Written rotations come
        // back close to 1, well clear of it.
        if (Quaternion::Dot(q, q) < 0.25f) return false;
        q = q.Normalized();
        return true;
    }

private:
    std::string_view in_;
    std::size_t at_ = 0;
};

bool Fail(std::string* why, const char* reason) {
    if (why) *why = reason;
    return false;
}

bool Coordinate(float v) { return std::isfinite(v) && std::fabs(v) <= kMostCoordinate; }

}  // namespace

// For 4 wheels, 3 checkpoints and 100 samples: 36 + 12 + 100 * (24 + 56) + 8 = 8056 bytes.
std::size_t SizeOf(std::size_t wheels, std::size_t checkpoints, std::size_t samples) {
    return kHeaderBytes + checkpoints * 4 + samples * (kSampleBytes + wheels * kWheelBytes) + kChecksumBytes;
}

std::size_t MostBytes() { return SizeOf(GhostRun::kMostWheels, GhostRun::kMostCheckpoints, GhostRun::kMostSamples); }

// Expects a chassis pose for each sample and a wheel pose for each wheel of each sample; the
// limits that Decode enforces are not checked here.
std::string Encode(const GhostRun& run) {
    std::string out;
    out.reserve(SizeOf(run.wheelCount, run.checkpointTimes.size(), run.sampleCount()));
    Writer w(out);
    w.Bytes(kMagic, sizeof kMagic);
    w.U(kVersion, 2);
    w.U(run.wheelCount, 2);
    w.I32(run.level);
    w.I32(run.vehicle);
    w.I32(run.stars);
    w.F32(run.time);
    w.U(run.checkpointTimes.size(), 4);
    w.U(run.sampleCount(), 4);
    for (const float t : run.checkpointTimes) w.F32(t);
    for (std::size_t s = 0; s < run.sampleCount(); ++s) {
        w.F32(run.sampleTimes[s]);
        const GhostPose& c = run.chassis[s];
        w.F32(c.position.x), w.F32(c.position.y), w.F32(c.position.z);
        w.Rotation(c.rotation);
        for (std::size_t i = 0; i < run.wheelCount; ++i) {
            // Wheel poses lie sample by sample: with 4 wheels, wheel 1 of sample 2 is entry 9.
            const GhostPose& p = run.wheels[s * run.wheelCount + i];
            w.I16(p.position.x * kMillimetres), w.I16(p.position.y * kMillimetres), w.I16(p.position.z * kMillimetres);
            w.Rotation(p.rotation);
        }
    }
    // The sum is worked out before its own bytes are added, so it covers everything ahead of them.
    w.U(Checksum(out), 8);
    return out;
}

// Gives the run, or nothing with the reason in why, if the caller passed one. The checks go from
// cheap to costly, and each protects the reads after it.
std::optional<GhostRun> Decode(std::string_view bytes, int level, int vehicle, std::string* why) {
    const auto refuse = [&](const char* reason) -> std::optional<GhostRun> {
        Fail(why, reason);
        return std::nullopt;
    };
    // Has to come first: the magic comparison and the header reads below need these bytes to be
    // there.
    if (bytes.size() < kHeaderBytes + kChecksumBytes) return refuse("it is too short to hold a run");
    if (bytes.size() > MostBytes()) return refuse("it is larger than any run can be");
    if (std::memcmp(bytes.data(), kMagic, sizeof kMagic) != 0) return refuse("it is not a ghost file");
    Reader r(bytes.substr(sizeof kMagic));
    if (r.U(2) != kVersion) return refuse("it was written by another version of the game");
    GhostRun run;
    run.wheelCount = static_cast<std::size_t>(r.U(2));
    run.level = r.I32();
    run.vehicle = r.I32();
    run.stars = r.I32();
    run.time = r.F32();
    const auto checkpoints = static_cast<std::size_t>(r.U(4));
    const auto samples = static_cast<std::size_t>(r.U(4));
    if (run.level != level || run.vehicle != vehicle) return refuse("it holds another course or vehicle");
    if (run.wheelCount < 1 || run.wheelCount > GhostRun::kMostWheels) return refuse("its wheel count is out of range");
    if (run.stars < 1 || run.stars > 3) return refuse("its stars are out of range");
    if (!std::isfinite(run.time) || run.time <= 0 || run.time > GhostRun::kLongestRun)
        return refuse("its time is out of range");
    // The counts are limited before they are multiplied in SizeOf or used to size the vectors, so
    // a damaged count cannot ask for a huge allocation.
    if (checkpoints > GhostRun::kMostCheckpoints || samples < 1 || samples > GhostRun::kMostSamples)
        return refuse("its counts are out of range");
    // An exact match means that the reads below end right at the checksum.
    if (bytes.size() != SizeOf(run.wheelCount, checkpoints, samples)) return refuse("its length does not match its counts");
    const std::string_view body = bytes.substr(0, bytes.size() - kChecksumBytes);
    // A second reader takes the last eight bytes, leaving r at the first checkpoint time.
    if (Reader(bytes.substr(body.size())).U(8) != Checksum(body)) return refuse("its checksum does not match");

    float last = 0;
    run.checkpointTimes.resize(checkpoints);
    for (float& t : run.checkpointTimes) {
        t = r.F32();
        // Starting from 0, this also refuses negative times. Equal neighbours are allowed, and
        // none may lie past the run's own time.
        if (!std::isfinite(t) || t < last || t > run.time) return refuse("its checkpoint times are out of order");
        last = t;
    }
    run.sampleTimes.resize(samples);
    run.chassis.resize(samples);
    run.wheels.resize(samples * run.wheelCount);
    last = 0;
    for (std::size_t s = 0; s < samples; ++s) {
        const float t = r.F32();
        if (!std::isfinite(t) || t < last || t > run.time) return refuse("its sample times are out of order");
        run.sampleTimes[s] = last = t;
        GhostPose& c = run.chassis[s];
        c.position = {r.F32(), r.F32(), r.F32()};
        if (!Coordinate(c.position.x) || !Coordinate(c.position.y) || !Coordinate(c.position.z))
            return refuse("a position is out of range");
        if (!r.Rotation(c.rotation)) return refuse("a rotation is out of range");
        for (std::size_t i = 0; i < run.wheelCount; ++i) {
            GhostPose& p = run.wheels[s * run.wheelCount + i];
            // No range check is needed here, as 16 bits of millimetres cannot reach beyond about
            // 33 m.
            p.position = Vector3{r.I16(), r.I16(), r.I16()} * (1.0f / kMillimetres);
            if (!r.Rotation(p.rotation)) return refuse("a wheel's rotation is out of range");
        }
    }
    return run;
}

}  // namespace bc::GhostFile
