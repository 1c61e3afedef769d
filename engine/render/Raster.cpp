#include "engine/render/Raster.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine::raster {
namespace {

// Colour arithmetic on packed ARGB: red and blue, then alpha and green, two channels per multiply.
// Scales run 0..256, where 256 keeps a channel as it is.
inline uint32_t scale(uint32_t c, uint32_t k) {
    uint32_t rb = (((c & 0xFF00FFu) * k) >> 8) & 0xFF00FFu;
    uint32_t ag = (((c >> 8) & 0xFF00FFu) * k) & 0xFF00FF00u;
    return rb | ag;
}

inline uint32_t to256(uint32_t v) { return v + (v >> 7); }

// Premultiplied source over destination.
inline uint32_t over(uint32_t s, uint32_t d) {
    uint32_t a = s >> 24;
    if (a == 255) return s;
    return s + scale(d, 256 - to256(a));
}

// a towards b by f/256, f 0..255.
inline uint32_t lerp(uint32_t a, uint32_t b, uint32_t f) {
    uint32_t g = 256 - f;
    uint32_t rb = ((((a & 0xFF00FFu) * g) + ((b & 0xFF00FFu) * f)) >> 8) & 0xFF00FFu;
    uint32_t ag = ((((a >> 8) & 0xFF00FFu) * g) + (((b >> 8) & 0xFF00FFu) * f)) & 0xFF00FF00u;
    return rb | ag;
}

#if defined(__SSE2__)
// Four pixels at a time, the same arithmetic as above with each channel in a 16-bit lane.
inline __m128i alphaLanes(__m128i c16) { return _mm_shufflehi_epi16(_mm_shufflelo_epi16(c16, 0xFF), 0xFF); }

inline __m128i over4(__m128i s, __m128i d) {
    const __m128i zero = _mm_setzero_si128(), full = _mm_set1_epi16(256);
    __m128i al = alphaLanes(_mm_unpacklo_epi8(s, zero)), ah = alphaLanes(_mm_unpackhi_epi8(s, zero));
    __m128i il = _mm_sub_epi16(full, _mm_add_epi16(al, _mm_srli_epi16(al, 7)));
    __m128i ih = _mm_sub_epi16(full, _mm_add_epi16(ah, _mm_srli_epi16(ah, 7)));
    __m128i dl = _mm_srli_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(d, zero), il), 8);
    __m128i dh = _mm_srli_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(d, zero), ih), 8);
    return _mm_add_epi8(s, _mm_packus_epi16(dl, dh));
}

// Channels times 0..256 scales, given per lane for two pixels (the same for both halves).
inline __m128i scale4(__m128i s, __m128i k) {
    const __m128i zero = _mm_setzero_si128();
    __m128i lo = _mm_srli_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(s, zero), k), 8);
    __m128i hi = _mm_srli_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(s, zero), k), 8);
    return _mm_packus_epi16(lo, hi);
}

inline uint32_t bilinear(uint32_t p00, uint32_t p10, uint32_t p01, uint32_t p11, uint32_t fx, uint32_t fy) {
    const __m128i zero = _mm_setzero_si128();
    const int gx = int(256 - fx), ix = int(fx), gy = int(256 - fy), iy = int(fy);
    const __m128i wx = _mm_set_epi16(short(ix), short(ix), short(ix), short(ix), short(gx), short(gx), short(gx), short(gx));
    const __m128i wy = _mm_set_epi16(short(iy), short(iy), short(iy), short(iy), short(gy), short(gy), short(gy), short(gy));
    __m128i top = _mm_mullo_epi16(_mm_unpacklo_epi8(_mm_set_epi32(0, 0, int(p10), int(p00)), zero), wx);
    __m128i bottom = _mm_mullo_epi16(_mm_unpacklo_epi8(_mm_set_epi32(0, 0, int(p11), int(p01)), zero), wx);
    top = _mm_srli_epi16(_mm_add_epi16(top, _mm_srli_si128(top, 8)), 8);
    bottom = _mm_srli_epi16(_mm_add_epi16(bottom, _mm_srli_si128(bottom, 8)), 8);
    __m128i v = _mm_mullo_epi16(_mm_unpacklo_epi64(top, bottom), wy);
    v = _mm_srli_epi16(_mm_add_epi16(v, _mm_srli_si128(v, 8)), 8);
    return uint32_t(_mm_cvtsi128_si32(_mm_packus_epi16(v, zero)));
}
#else
inline uint32_t bilinear(uint32_t p00, uint32_t p10, uint32_t p01, uint32_t p11, uint32_t fx, uint32_t fy) {
    return lerp(lerp(p00, p10, fx), lerp(p01, p11, fx), fy);
}
#endif

// Without libm calls: these run per row of every draw.
inline int ceilInt(double x) {
    const int i = int(x);
    return i + (double(i) < x ? 1 : 0);
}
inline int32_t toFixed(double texels) {
    const double f = std::clamp(texels * 65536.0, -1073741824.0, 1073741824.0);
    return int32_t(f >= 0 ? f + 0.5 : f - 0.5);
}

// A 16.16 coordinate `steps` pixels on: the value the per-pixel additions reach.
inline int32_t advance(int32_t start, int32_t step, int steps) {
    return int32_t(uint32_t(start) + uint32_t(step) * uint32_t(steps));
}

enum class Sampling { Solid, Nearest, Bilinear };
enum class TintKind { None, Alpha, Full };

// d(p) = nx * p.x + ny * p.y + c: distance in pixels from the edge, positive inside.
struct Edge {
    double nx = 0, ny = 0, c = 0;
    double invNx = 0;  // 1 / nx, or 0 for an edge along a row
};

struct Setup {
    const Target* target = nullptr;
    const Image* image = nullptr;
    Edge edges[4];
    int edgeCount = 0;
    bool smooth = false;
    // Texel coordinates (image pixels, top left origin) at a point of the target.
    double u0 = 0, dudx = 0, dudy = 0, v0 = 0, dvdx = 0, dvdy = 0;
    // The texels the corners' texture coordinates span: filtering reads none outside them, so a
    // piece of an image (a sliced border) takes no colour from its neighbour.
    int texX0 = 0, texY0 = 0, texX1 = 0, texY1 = 0;
    uint32_t solid = 0;                 // the tint premultiplied, for plain fills
    uint32_t ka = 256, kr = 256, kg = 256, kb = 256;  // premultiplied tint scales
};

inline uint32_t tintFull(uint32_t s, const Setup& st) {
    uint32_t a = ((s >> 24) * st.ka) >> 8, r = (((s >> 16) & 255) * st.kr) >> 8;
    uint32_t g = (((s >> 8) & 255) * st.kg) >> 8, b = ((s & 255) * st.kb) >> 8;
    return (a << 24) | (r << 16) | (g << 8) | b;
}

// One premultiplied colour over pixels xa..xb of a row.
void paintRun(uint32_t* row, int xa, int xb, uint32_t c) {
    if (c == 0 || xa >= xb) return;
    if ((c >> 24) == 255) {
        std::fill(row + xa, row + xb, c);
        return;
    }
    int x = xa;
#if defined(__SSE2__)
    const __m128i c4 = _mm_set1_epi32(int(c));
    for (; x + 4 <= xb; x += 4) {
        auto* out = reinterpret_cast<__m128i*>(row + x);
        _mm_storeu_si128(out, over4(c4, _mm_loadu_si128(out)));
    }
#endif
    for (; x < xb; ++x) row[x] = over(c, row[x]);
}

// Draws pixels xa..xb of a row. With smoothed edges, those outside ia..ib (fully inside) take
// their coverage from their distance to the edges.
template <Sampling S, TintKind K, bool Fringe>
void runSpan(const Setup& st, uint32_t* row, int xa, int xb, int ia, int ib, double pyc) {
    if (xa >= xb) return;
    const double px0 = xa + 0.5;
    int32_t u = 0, v = 0, du = 0, dv = 0;
    const uint32_t* src = nullptr;
    int w = 0, tx0 = 0, ty0 = 0, tx1 = 0, ty1 = 0;
    if constexpr (S != Sampling::Solid) {
        // Bilinear samples are centred on texels.
        const double half = S == Sampling::Bilinear ? 0.5 : 0.0;
        u = toFixed(st.u0 + st.dudx * px0 + st.dudy * pyc - half);
        v = toFixed(st.v0 + st.dvdx * px0 + st.dvdy * pyc - half);
        du = toFixed(st.dudx);
        dv = toFixed(st.dvdx);
        src = st.image->pixels.data();
        w = st.image->width;
        tx0 = st.texX0;
        ty0 = st.texY0;
        tx1 = st.texX1;
        ty1 = st.texY1;
    }
    if constexpr (S == Sampling::Nearest && !Fringe) {
        // A row of an exact copy reads one image row, one texel per pixel.
        const int first = u >> 16, last = (u + du * (xb - xa - 1)) >> 16, ty = v >> 16;
        const int step = du >> 16;
        if (dv == 0 && (step == 1 || step == -1) && (du & 0xFFFF) == 0 && std::min(first, last) >= tx0 &&
            std::max(first, last) <= tx1 && ty >= ty0 && ty <= ty1) {
            // Clear texels at the row's ends draw nothing: only the pixels between are visited.
            const auto [begin, end] = st.image->visibleSpan(ty);
            if (begin >= end) return;
            int x = xa;
            if (step > 0) {
                x = std::max(xa, xa + begin - first);
                xb = std::min(xb, xa + end - first);
            } else {
                x = std::max(xa, xa + first - (end - 1));
                xb = std::min(xb, xa + first - begin + 1);
            }
            const uint32_t* in = src + size_t(ty) * size_t(w) + first + (x - xa) * step;
#if defined(__SSE2__)
            const __m128i k = K == TintKind::Full ? _mm_set_epi16(short(st.ka), short(st.kr), short(st.kg), short(st.kb), short(st.ka),
                                                                  short(st.kr), short(st.kg), short(st.kb))
                                                  : _mm_set1_epi16(short(st.ka));
            for (; x + 4 <= xb; x += 4, in += 4 * step) {
                __m128i c = step > 0 ? _mm_loadu_si128(reinterpret_cast<const __m128i*>(in))
                                     : _mm_shuffle_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(in - 3)), 0x1B);
                if constexpr (K != TintKind::None) c = scale4(c, k);
                auto* out = reinterpret_cast<__m128i*>(row + x);
                const int opaque = _mm_movemask_epi8(_mm_cmpeq_epi8(_mm_srli_epi32(c, 24), _mm_set1_epi32(255)));
                if (opaque == 0xFFFF) _mm_storeu_si128(out, c);
                else if (_mm_movemask_epi8(_mm_cmpeq_epi32(c, _mm_setzero_si128())) != 0xFFFF)
                    _mm_storeu_si128(out, over4(c, _mm_loadu_si128(out)));
            }
#endif
            for (; x < xb; ++x, in += step) {
                uint32_t s = *in;
                if constexpr (K == TintKind::Alpha) s = scale(s, st.ka);
                else if constexpr (K == TintKind::Full) s = tintFull(s, st);
                if (s == 0) continue;
                row[x] = over(s, row[x]);
            }
            return;
        }
    }
    if constexpr (S == Sampling::Solid && !Fringe) {
        paintRun(row, xa, xb, st.solid);
        return;
    }
    if constexpr (S == Sampling::Bilinear && !Fringe) {
        if (dv == 0) {
            // An unturned, scaled row reads two image rows at fixed weights: mix them once over
            // the texels the row spans, then only across.
            const int ty = v >> 16;
            const uint32_t fy = uint32_t(v >> 8) & 255u;
            const uint32_t* r0 = src + size_t(std::clamp(ty, ty0, ty1)) * size_t(w);
            const uint32_t* r1 = src + size_t(std::clamp(ty + 1, ty0, ty1)) * size_t(w);
            const int32_t uLast = u + du * (xb - xa - 1);
            const int lo = std::clamp(std::min(u, uLast) >> 16, tx0, tx1);
            const int hi = std::clamp((std::max(u, uLast) >> 16) + 1, tx0, tx1);
            thread_local std::vector<uint32_t> mixed;
            mixed.resize(size_t(hi - lo + 1));
            for (int t = lo; t <= hi; ++t) {
                const uint32_t a = r0[t], b = r1[t];
                mixed[size_t(t - lo)] = a == b ? a : lerp(a, b, fy);
            }
            const uint32_t* m = mixed.data() - lo;
            for (int x = xa; x < xb; ++x, u += du) {
                const int tx = u >> 16;
                const uint32_t p = m[std::clamp(tx, lo, hi)], q = m[std::clamp(tx + 1, lo, hi)];
                uint32_t s = p == q ? p : lerp(p, q, uint32_t(u >> 8) & 255u);
                if constexpr (K == TintKind::Alpha) s = scale(s, st.ka);
                else if constexpr (K == TintKind::Full) s = tintFull(s, st);
                if (s == 0) continue;
                row[x] = over(s, row[x]);
            }
            return;
        }
    }
    float nx[4] = {0, 0, 0, 0}, k[4] = {0, 0, 0, 0};
    if constexpr (Fringe) {
        for (int i = 0; i < st.edgeCount; ++i) {
            const Edge& e = st.edges[i];
            nx[i] = float(e.nx);
            k[i] = float(e.nx * 0.5 + e.ny * pyc + e.c);
        }
    }
    // 0..256: how much of pixel x the shape covers (all of it between ia and ib).
    auto coverage = [&](int x) -> uint32_t {
        if (x >= ia && x < ib) return 256;
        float m = nx[0] * float(x) + k[0];
        for (int i = 1; i < st.edgeCount; ++i) m = std::min(m, nx[i] * float(x) + k[i]);
        const float c = m + 0.5f;
        if (c <= 0) return 0;
        return c >= 1 ? 256u : uint32_t(c * 256.0f);
    };
    (void)coverage;
    // Bilinear samples read in runs: while the footprints of the coming pixels stay inside a patch
    // of one colour, that colour is theirs (the mix of four equal texels is that texel).
    const uint8_t* reach = nullptr;
    uint32_t stride16 = 0;
    if constexpr (S == Sampling::Bilinear) {
        reach = st.image->sameColourReach();
        stride16 = uint32_t(std::max(std::abs(du), std::abs(dv)));
    }
    for (int x = xa; x < xb; ++x, u += du, v += dv) {
        uint32_t s;
        if constexpr (S == Sampling::Solid) {
            s = st.solid;
        } else if constexpr (S == Sampling::Nearest) {
            int tx = std::clamp(u >> 16, tx0, tx1), ty = std::clamp(v >> 16, ty0, ty1);
            s = src[size_t(ty) * size_t(w) + size_t(tx)];
        } else {
            int tx = u >> 16, ty = v >> 16;
            int x0 = std::clamp(tx, tx0, tx1), y0 = std::clamp(ty, ty0, ty1);
            const size_t at = size_t(y0) * size_t(w) + size_t(x0);
            if (const uint32_t r = reach[at]; r >= 2) {
                // Sample i on is at most ceil(i * stride) texels from this one, its footprint one
                // more: inside the patch while i * stride <= r - 2.
                int n = stride16 ? int(((r - 2) << 16) / stride16) + 1 : xb - x;
                n = std::min(n, xb - x);
                uint32_t c = src[at];
                if constexpr (K == TintKind::Alpha) c = scale(c, st.ka);
                else if constexpr (K == TintKind::Full) c = tintFull(c, st);
                if constexpr (Fringe) {
                    if (c != 0)
                        for (int i = 0; i < n; ++i)
                            if (uint32_t cov = coverage(x + i); cov) row[x + i] = over(cov < 256 ? scale(c, cov) : c, row[x + i]);
                } else {
                    paintRun(row, x, x + n, c);
                }
                x += n - 1;
                u = advance(u, du, n - 1);
                v = advance(v, dv, n - 1);
                continue;
            }
            uint32_t fx = uint32_t(u >> 8) & 255u, fy = uint32_t(v >> 8) & 255u;
            int x1 = std::clamp(tx + 1, tx0, tx1), y1 = std::clamp(ty + 1, ty0, ty1);
            const uint32_t* r0 = src + size_t(y0) * size_t(w);
            const uint32_t* r1 = src + size_t(y1) * size_t(w);
            const uint32_t p00 = r0[x0], p10 = r0[x1], p01 = r1[x0], p11 = r1[x1];
            // Inside a flat fill, or outside the shape, the four agree: nothing to mix.
            if (p00 == p10 && p00 == p01 && p00 == p11) s = p00;
            else s = bilinear(p00, p10, p01, p11, fx, fy);
        }
        if constexpr (K == TintKind::Alpha) s = scale(s, st.ka);
        else if constexpr (K == TintKind::Full) s = tintFull(s, st);
        if (s == 0) continue;
        if constexpr (Fringe) {
            const uint32_t cov = coverage(x);
            if (cov == 0) continue;
            if (cov < 256) s = scale(s, cov);
        }
        row[x] = over(s, row[x]);
    }
}

using SpanFn = void (*)(const Setup&, uint32_t*, int, int, int, int, double);

template <Sampling S, TintKind K>
constexpr SpanFn kSpans[2] = {&runSpan<S, K, false>, &runSpan<S, K, true>};

SpanFn spanFor(Sampling s, TintKind k, bool fringe) {
    static const SpanFn* const table[3][3] = {
        {kSpans<Sampling::Solid, TintKind::None>, kSpans<Sampling::Solid, TintKind::Alpha>, kSpans<Sampling::Solid, TintKind::Full>},
        {kSpans<Sampling::Nearest, TintKind::None>, kSpans<Sampling::Nearest, TintKind::Alpha>,
         kSpans<Sampling::Nearest, TintKind::Full>},
        {kSpans<Sampling::Bilinear, TintKind::None>, kSpans<Sampling::Bilinear, TintKind::Alpha>,
         kSpans<Sampling::Bilinear, TintKind::Full>},
    };
    return table[int(s)][int(k)][fringe ? 1 : 0];
}

// Where along a row an edge lets pixels in: x >= from (nx > 0) or x < to (nx < 0), for pixel
// centres at distance above `limit`. A centre exactly on an edge belongs to the quad on the side
// the edge's normal points right (or down), so neighbours share no pixel.
void limitSpan(const Edge& e, double k, double limit, int& from, int& to) {
    if (std::fabs(e.nx) < 1e-9) {
        if (!(k > limit || (k == limit && e.ny > 0))) to = from;
        return;
    }
    double at = std::clamp((limit - k) * e.invNx - 0.5, -1e9, 1e9);
    if (e.nx > 0) from = std::max(from, ceilInt(at));
    else to = std::min(to, ceilInt(at));
}

// Fills the convex polygon (3 or 4 corners, either winding) through its edges.
void fill(Setup& st, const Vec2* pts, int n, TintKind tint, Sampling sampling) {
    const Target& t = *st.target;
    double cx = 0, cy = 0, minX = 1e30, maxX = -1e30, minY = 1e30, maxY = -1e30;
    for (int i = 0; i < n; ++i) {
        cx += pts[i].x / n;
        cy += pts[i].y / n;
        minX = std::min(minX, double(pts[i].x));
        maxX = std::max(maxX, double(pts[i].x));
        minY = std::min(minY, double(pts[i].y));
        maxY = std::max(maxY, double(pts[i].y));
    }
    if (!(maxX > minX) || !(maxY > minY)) return;
    st.edgeCount = 0;
    for (int i = 0; i < n; ++i) {
        Vec2 a = pts[i], b = pts[(i + 1) % n];
        double ex = double(b.x) - a.x, ey = double(b.y) - a.y, len = std::hypot(ex, ey);
        if (len < 1e-9) continue;
        Edge e{-ey / len, ex / len, 0};
        e.c = -(e.nx * a.x + e.ny * a.y);
        if (e.nx * cx + e.ny * cy + e.c < 0) {
            e.nx = -e.nx;
            e.ny = -e.ny;
            e.c = -e.c;
        }
        e.invNx = std::fabs(e.nx) < 1e-9 ? 0 : 1 / e.nx;
        st.edges[st.edgeCount++] = e;
    }
    if (st.edgeCount < 3) return;
    const double margin = st.smooth ? 1 : 0;
    const int ya = std::max(t.y0, int(std::floor(minY - margin)));
    const int yb = std::min(t.y1, int(std::ceil(maxY + margin)));
    const int bx0 = std::max(t.x0, int(std::floor(minX - margin)));
    const int bx1 = std::min(t.x1, int(std::ceil(maxX + margin)));
    if (ya >= yb || bx0 >= bx1) return;
    // A plain fill is the tint itself.
    if (sampling == Sampling::Solid) tint = TintKind::None;
    const SpanFn full = spanFor(sampling, tint, false);
    const SpanFn fringe = st.smooth ? spanFor(sampling, tint, true) : nullptr;
    bool level = !st.smooth;
    for (int i = 0; i < st.edgeCount && level; ++i) level = st.edges[i].nx == 0 || st.edges[i].ny == 0;
    if (level) {
        // Edges along the grid: the same span on every row of the box's pixel centres.
        const int x0 = std::max(bx0, int(std::ceil(minX - 0.5))), x1 = std::min(bx1, int(std::ceil(maxX - 0.5)));
        const int y0 = std::max(ya, int(std::ceil(minY - 0.5))), y1 = std::min(yb, int(std::ceil(maxY - 0.5)));
        for (int y = y0; y < y1; ++y)
            full(st, t.pixels + ptrdiff_t(y - t.originY) * t.pitch - t.originX, x0, x1, x0, x1, y + 0.5);
        return;
    }
    for (int y = ya; y < yb; ++y) {
        const double pyc = y + 0.5;
        int from = bx0, to = bx1, innerFrom = bx0, innerTo = bx1;
        for (int i = 0; i < st.edgeCount; ++i) {
            const Edge& e = st.edges[i];
            const double k = e.ny * pyc + e.c;
            limitSpan(e, k, st.smooth ? -0.5 : 0.0, from, to);
            if (st.smooth) limitSpan(e, k, 0.5, innerFrom, innerTo);
        }
        if (from >= to) continue;
        uint32_t* row = t.pixels + ptrdiff_t(y - t.originY) * t.pitch - t.originX;
        if (!st.smooth) {
            full(st, row, from, to, from, to, pyc);
            continue;
        }
        innerFrom = std::clamp(innerFrom, from, to);
        innerTo = std::clamp(innerTo, innerFrom, to);
        // Only the pixels near an edge work out their coverage; those between are fully inside.
        fringe(st, row, from, innerFrom, innerFrom, innerFrom, pyc);
        full(st, row, innerFrom, innerTo, innerFrom, innerTo, pyc);
        fringe(st, row, innerTo, to, to, to, pyc);
    }
}

// Sets the tint's scales and returns how much of it the pixels need.
TintKind prepareTint(Setup& st, Tint tint) {
    const uint32_t a = tint.a;
    auto premul = [a](uint32_t c) { return (c * a + 127) / 255; };
    st.ka = to256(a);
    st.kr = to256(premul(tint.r));
    st.kg = to256(premul(tint.g));
    st.kb = to256(premul(tint.b));
    st.solid = (a << 24) | (premul(tint.r) << 16) | (premul(tint.g) << 8) | premul(tint.b);
    if (tint.r == 255 && tint.g == 255 && tint.b == 255) return a == 255 ? TintKind::None : TintKind::Alpha;
    return TintKind::Full;
}

// The texel box of `count` texture coordinates.
void texelBounds(Setup& st, const Vec2* uv, int count) {
    const Image& img = *st.image;
    float u0 = uv[0].x, u1 = uv[0].x, v0 = uv[0].y, v1 = uv[0].y;
    for (int i = 1; i < count; ++i) {
        u0 = std::min(u0, uv[i].x);
        u1 = std::max(u1, uv[i].x);
        v0 = std::min(v0, uv[i].y);
        v1 = std::max(v1, uv[i].y);
    }
    auto first = [](float t, int n) { return std::clamp(int(std::floor(t * float(n) + 1e-3f)), 0, n - 1); };
    auto last = [](float t, int n) { return std::clamp(int(std::ceil(t * float(n) - 1e-3f)) - 1, 0, n - 1); };
    st.texX0 = first(u0, img.width);
    st.texX1 = std::max(st.texX0, last(u1, img.width));
    st.texY0 = first(v0, img.height);
    st.texY1 = std::max(st.texY0, last(v1, img.height));
}

// The affine map from target pixels to texel coordinates that takes p[i] to uv[i] (i = 0, 1, 2);
// false when the corners are in a line.
bool mapTexels(Setup& st, const Vec2 p[3], const Vec2 uv[3]) {
    const Image& img = *st.image;
    const double e1x = double(p[1].x) - p[0].x, e1y = double(p[1].y) - p[0].y;
    const double e2x = double(p[2].x) - p[0].x, e2y = double(p[2].y) - p[0].y;
    const double det = e1x * e2y - e2x * e1y;
    if (std::fabs(det) < 1e-9) return false;
    const double t0u = double(uv[0].x) * img.width, t0v = double(uv[0].y) * img.height;
    const double a1u = double(uv[1].x) * img.width - t0u, a1v = double(uv[1].y) * img.height - t0v;
    const double a2u = double(uv[2].x) * img.width - t0u, a2v = double(uv[2].y) * img.height - t0v;
    // Local coordinates (s, t) of a point: s = (e2y dx - e2x dy) / det, t = (e1x dy - e1y dx) / det.
    st.dudx = (a1u * e2y - a2u * e1y) / det;
    st.dudy = (-a1u * e2x + a2u * e1x) / det;
    st.dvdx = (a1v * e2y - a2v * e1y) / det;
    st.dvdy = (-a1v * e2x + a2v * e1x) / det;
    st.u0 = t0u - st.dudx * p[0].x - st.dudy * p[0].y;
    st.v0 = t0v - st.dvdx * p[0].x - st.dvdy * p[0].y;
    return true;
}

// One image pixel per target pixel, unturned (mirrored allowed): an exact copy.
bool pixelExact(const Setup& st) {
    auto one = [](double v) { return std::fabs(std::fabs(v) - 1) < 1e-3; };
    auto zero = [](double v) { return std::fabs(v) < 1e-3; };
    return one(st.dudx) && one(st.dvdy) && zero(st.dudy) && zero(st.dvdx);
}

bool usable(const Target& t) { return t.pixels && t.x0 < t.x1 && t.y0 < t.y1; }

void drawTriangle(const Target& target, const Image* image, const Vec2 p[3], const Vec2 uv[3], Tint tint) {
    Setup st;
    st.target = &target;
    st.image = image && !image->empty() ? image : nullptr;
    TintKind k = prepareTint(st, tint);
    if (tint.a == 0) return;
    Sampling s = Sampling::Solid;
    if (st.image) {
        if (!mapTexels(st, p, uv)) return;
        texelBounds(st, uv, 3);
        s = pixelExact(st) ? Sampling::Nearest : Sampling::Bilinear;
    }
    fill(st, p, 3, k, s);
}

}  // namespace

Image Image::FromSurface(const SDL_Surface* surface) {
    Image img;
    if (!surface || surface->w <= 0 || surface->h <= 0) return img;
    SDL_Surface* owned = nullptr;
    const SDL_Surface* s = surface;
    if (surface->format->format != SDL_PIXELFORMAT_ARGB8888) {
        owned = SDL_ConvertSurfaceFormat(const_cast<SDL_Surface*>(surface), SDL_PIXELFORMAT_ARGB8888, 0);
        if (!owned) return img;
        s = owned;
    }
    img.width = s->w;
    img.height = s->h;
    img.pixels.resize(size_t(s->w) * size_t(s->h));
    for (int y = 0; y < s->h; ++y) {
        const auto* in = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + size_t(y) * size_t(s->pitch));
        uint32_t* out = img.pixels.data() + size_t(y) * size_t(s->w);
        for (int x = 0; x < s->w; ++x) {
            const uint32_t p = in[x], a = p >> 24;
            if (a == 255 || a == 0) {
                out[x] = a ? p : 0;
                continue;
            }
            auto m = [a](uint32_t c) { return (c * a + 127) / 255; };
            out[x] = (a << 24) | (m((p >> 16) & 255) << 16) | (m((p >> 8) & 255) << 8) | m(p & 255);
        }
    }
    if (owned) SDL_FreeSurface(owned);
    return img;
}

const uint8_t* Image::sameColourReach() const {
    const size_t count = size_t(std::max(width, 0)) * size_t(std::max(height, 0));
    if (reach_.size() == count) return reach_.data();
    // A pixel next to one of another colour reaches 1; any other reaches one more than the
    // nearest such pixel, at most 255 (two passes of a chessboard distance transform).
    reach_.assign(count, 255);
    auto at = [&](int x, int y) { return size_t(y) * size_t(width) + size_t(x); };
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const uint32_t c = pixels[at(x, y)];
            bool edge = false;
            for (int dy = -1; dy <= 1 && !edge; ++dy)
                for (int dx = -1; dx <= 1 && !edge; ++dx) {
                    const int nx = x + dx, ny = y + dy;
                    edge = nx >= 0 && ny >= 0 && nx < width && ny < height && pixels[at(nx, ny)] != c;
                }
            if (edge) reach_[at(x, y)] = 1;
        }
    auto relax = [&](int x, int y, int nx, int ny) {
        if (nx < 0 || ny < 0 || nx >= width || ny >= height) return;
        uint8_t& r = reach_[at(x, y)];
        r = uint8_t(std::min<int>(r, reach_[at(nx, ny)] + 1));
    };
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            relax(x, y, x - 1, y);
            relax(x, y, x - 1, y - 1);
            relax(x, y, x, y - 1);
            relax(x, y, x + 1, y - 1);
        }
    for (int y = height - 1; y >= 0; --y)
        for (int x = width - 1; x >= 0; --x) {
            relax(x, y, x + 1, y);
            relax(x, y, x + 1, y + 1);
            relax(x, y, x, y + 1);
            relax(x, y, x - 1, y + 1);
        }
    return reach_.data();
}

std::pair<int, int> Image::visibleSpan(int y) const {
    if (y < 0 || y >= height) return {0, 0};
    if (spans_.size() != size_t(height)) {
        spans_.assign(size_t(height), {0, 0});
        for (int row = 0; row < height; ++row) {
            const uint32_t* p = pixels.data() + size_t(row) * size_t(width);
            int b = 0, e = width;
            while (b < e && p[b] == 0) ++b;
            while (e > b && p[e - 1] == 0) --e;
            spans_[size_t(row)] = {b, e};
        }
    }
    return spans_[size_t(y)];
}

Target Target::clipped(int cx0, int cy0, int cx1, int cy1) const {
    Target t = *this;
    t.x0 = std::max(x0, cx0);
    t.y0 = std::max(y0, cy0);
    t.x1 = std::max(t.x0, std::min(x1, cx1));
    t.y1 = std::max(t.y0, std::min(y1, cy1));
    return t;
}

void DrawQuad(const Target& target, const Image* image, const Vec2 c[4], const Vec2 uv[4], Tint tint) {
    if (!usable(target) || tint.a == 0) return;
    // A quad whose corners do not make a parallelogram has no single affine map: two triangles.
    const float gapX = c[0].x + c[2].x - c[1].x - c[3].x, gapY = c[0].y + c[2].y - c[1].y - c[3].y;
    if (std::fabs(gapX) > 0.25f || std::fabs(gapY) > 0.25f) {
        const Vec2 p0[3] = {c[0], c[1], c[2]}, t0[3] = {uv[0], uv[1], uv[2]};
        const Vec2 p1[3] = {c[0], c[2], c[3]}, t1[3] = {uv[0], uv[2], uv[3]};
        drawTriangle(target, image, p0, t0, tint);
        drawTriangle(target, image, p1, t1, tint);
        return;
    }
    Setup st;
    st.target = &target;
    st.image = image && !image->empty() ? image : nullptr;
    TintKind k = prepareTint(st, tint);
    auto level = [](float a, float b) { return std::fabs(a - b) < 1e-3f; };
    const bool gridAligned = (level(c[0].y, c[1].y) && level(c[0].x, c[3].x)) || (level(c[0].x, c[1].x) && level(c[0].y, c[3].y));
    st.smooth = !gridAligned;
    Sampling s = Sampling::Solid;
    if (st.image) {
        const Vec2 p[3] = {c[0], c[1], c[3]}, t[3] = {uv[0], uv[1], uv[3]};
        if (!mapTexels(st, p, t)) return;
        texelBounds(st, uv, 4);
        s = Sampling::Bilinear;
        if (gridAligned && pixelExact(st)) {
            // Snapped, so that a long row does not drift by a texel.
            const double cx = (double(c[0].x) + c[2].x) / 2, cy = (double(c[0].y) + c[2].y) / 2;
            const double uc = st.u0 + st.dudx * cx + st.dudy * cy, vc = st.v0 + st.dvdx * cx + st.dvdy * cy;
            st.dudx = st.dudx > 0 ? 1 : -1;
            st.dvdy = st.dvdy > 0 ? 1 : -1;
            st.dudy = st.dvdx = 0;
            st.u0 = uc - st.dudx * cx;
            st.v0 = vc - st.dvdy * cy;
            s = Sampling::Nearest;
        }
    }
    fill(st, c, 4, k, s);
}

void DrawTriangle(const Target& target, const Image* image, const Vec2 corners[3], const Vec2 uv[3], Tint tint) {
    if (!usable(target)) return;
    drawTriangle(target, image, corners, uv, tint);
}

}  // namespace engine::raster
