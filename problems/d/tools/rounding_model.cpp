// Exact rounding model of the problem D sampling searches, for working out the expected outputs of
// their cases. Every operation is done by MPFR with round-to-nearest-even at the precision the method
// stores: 64-bit significands for the extended intermediates, 53 bits where a value is kept as a
// double. The input decimals are rounded to doubles by MPFR too, so nothing depends on the C library
// or the x87 unit the programs run on. Not part of the build (it needs libmpfr-dev):
//   g++ -O2 -o rounding_model problems/d/tools/rounding_model.cpp -lmpfr -lgmp
//   rounding_model <search|coarse|level> [old] < d.in
// "search": K = 100000, eaves exchanged when x2 > x3, next right end from the new left end;
// "coarse": K = 10000, input order; "level": K = 100000, exchanged, level-apex rule with tolerance
// 0.01, next right end from the old left end. "old" measures the next right end from the new left
// end after it has been rounded to a double (the earlier behaviour), for comparison.
// Prints the area with 20 significant digits, as the programs do.
#include <mpfr.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace {

const mpfr_prec_t EXT = 64, DBL = 53;

struct Real {  // one MPFR variable at a fixed precision
  mpfr_t v;
  explicit Real(mpfr_prec_t p = EXT) { mpfr_init2(v, p); mpfr_set_zero(v, 1); }
  ~Real() { mpfr_clear(v); }
  Real(const Real&) = delete;
  Real& operator=(const Real&) = delete;
};

bool exchange_eaves, level_apex, right_from_old_left, round_left_first;
long K;
Real x1(DBL), y1_(DBL), x2(DBL), y2(DBL), x3(DBL), y3(DBL), dx12(DBL), dy12(DBL);
Real tol(DBL);  // the double nearest to 0.01

// Height of the left slope at B, then the area of the rectangle with upper-left corner there.
void area(mpfr_t out, const mpfr_t B) {
  Real C, a, b;
  mpfr_sub(C.v, B, x2.v, MPFR_RNDN);
  mpfr_div(C.v, C.v, dx12.v, MPFR_RNDN);
  mpfr_mul(C.v, C.v, dy12.v, MPFR_RNDN);
  mpfr_add(C.v, C.v, y2.v, MPFR_RNDN);
  if (mpfr_greater_p(y3.v, C.v)) { mpfr_set_zero(out, 1); return; }
  if (level_apex) {
    mpfr_sub(a.v, y3.v, y1_.v, MPFR_RNDN);
    mpfr_abs(a.v, a.v, MPFR_RNDN);
    if (mpfr_lessequal_p(a.v, tol.v)) {
      mpfr_sub(b.v, C.v, y3.v, MPFR_RNDN);
      mpfr_abs(b.v, b.v, MPFR_RNDN);
      if (mpfr_greater_p(b.v, tol.v)) { mpfr_set_zero(out, 1); return; }
      mpfr_sub(a.v, x3.v, B, MPFR_RNDN);
      mpfr_mul(out, C.v, a.v, MPFR_RNDN);
      return;
    }
  }
  // C * ((x3 - (x3 - x1) * ((C - y3) / (y1 - y3))) - B)
  mpfr_sub(a.v, C.v, y3.v, MPFR_RNDN);
  mpfr_sub(b.v, y1_.v, y3.v, MPFR_RNDN);
  mpfr_div(a.v, a.v, b.v, MPFR_RNDN);
  mpfr_sub(b.v, x3.v, x1.v, MPFR_RNDN);
  mpfr_mul(a.v, b.v, a.v, MPFR_RNDN);
  mpfr_sub(a.v, x3.v, a.v, MPFR_RNDN);
  mpfr_sub(a.v, a.v, B, MPFR_RNDN);
  mpfr_mul(out, C.v, a.v, MPFR_RNDN);
}

bool read_double(mpfr_t x) {
  char word[512];
  if (std::scanf("%511s", word) != 1) return false;
  return mpfr_set_str(x, word, 10, MPFR_RNDN) == 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::string kind = argc > 1 ? argv[1] : "";
  round_left_first = argc > 2 && std::strcmp(argv[2], "old") == 0;
  if (kind == "search") K = 100000, exchange_eaves = true;
  else if (kind == "coarse") K = 10000;
  else if (kind == "level") K = 100000, exchange_eaves = level_apex = right_from_old_left = true;
  else { std::fprintf(stderr, "usage: rounding_model <search|coarse|level> [old] < d.in\n"); return 2; }
  if (!(read_double(x1.v) && read_double(y1_.v) && read_double(x2.v) && read_double(y2.v) &&
        read_double(x3.v) && read_double(y3.v))) {
    std::fprintf(stderr, "rounding_model: six numbers expected\n");
    return 2;
  }
  mpfr_set_str(tol.v, "0.01", 10, MPFR_RNDN);
  if (exchange_eaves && mpfr_greater_p(x2.v, x3.v)) mpfr_swap(x2.v, x3.v), mpfr_swap(y2.v, y3.v);
  mpfr_sub(dx12.v, x1.v, x2.v, MPFR_RNDN);
  mpfr_sub(dy12.v, y1_.v, y2.v, MPFR_RNDN);

  Real c(DBL), m(DBL), w(DBL), g, next_c, next_c_dbl(DBL), B, value, best, a;
  mpfr_set(c.v, x2.v, MPFR_RNDN);
  mpfr_set(m.v, x2.v, MPFR_RNDN);
  mpfr_set(g.v, x3.v, MPFR_RNDN);
  for (int iter = 0; iter < 100; iter++) {
    mpfr_sub(a.v, g.v, m.v, MPFR_RNDN);      // extended difference
    mpfr_div_si(a.v, a.v, K, MPFR_RNDN);    // extended quotient
    mpfr_set(w.v, a.v, MPFR_RNDN);          // stored as a double
    mpfr_set_si(best.v, -1, MPFR_RNDN);
    long t = 0;
    for (long u = 0; u <= K; u++) {
      mpfr_mul_si(B.v, w.v, u, MPFR_RNDN);
      mpfr_add(B.v, m.v, B.v, MPFR_RNDN);
      area(value.v, B.v);
      if (mpfr_greater_p(value.v, best.v)) mpfr_set(best.v, value.v, MPFR_RNDN), t = u;
    }
    mpfr_mul_si(a.v, w.v, t > 0 ? t - 1 : 0, MPFR_RNDN);
    mpfr_add(next_c.v, c.v, a.v, MPFR_RNDN);
    mpfr_set(next_c_dbl.v, next_c.v, MPFR_RNDN);
    mpfr_mul_si(a.v, w.v, t + 1 < K ? t + 1 : K, MPFR_RNDN);
    mpfr_srcptr from = right_from_old_left ? c.v : round_left_first ? next_c_dbl.v : next_c.v;
    mpfr_add(g.v, from, a.v, MPFR_RNDN);
    mpfr_set(c.v, next_c_dbl.v, MPFR_RNDN);
    mpfr_set(m.v, next_c_dbl.v, MPFR_RNDN);
  }
  Real mid;
  mpfr_add(mid.v, c.v, g.v, MPFR_RNDN);
  mpfr_mul_d(mid.v, mid.v, 0.5, MPFR_RNDN);
  area(value.v, mid.v);
  std::printf("%.20g\n", mpfr_get_d(value.v, MPFR_RNDN));
  return 0;
}
