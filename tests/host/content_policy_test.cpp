/*
 * Checks how extra script and style sources are merged into a policy text, first with small
 * hand-written policies and then with the one the application context carries. Both tests compare
 * the whole resulting text, so the order of directives, the separators and the spacing are part of
 * what must hold.
 */
#include <gtest/gtest.h>

#include <vector>

#include "host/app_context.hpp"
#include "host/content_policy.hpp"

namespace vh::host {
namespace {

TEST(ContentPolicy, AddsSourcesWhereTheyBelong) {
    struct Case {
        const char* policy;
        // An empty list neither changes its directive nor creates it: with no scripts, a policy of
        // only default-src gains style-src but no script-src.
        std::vector<std::string> scripts, styles;
        const char* expected;
    };
    const Case cases[] = {
        {"default-src 'self'; script-src 'self' 'unsafe-eval'",
         {"'sha256-A='"},
         {},
         "default-src 'self'; script-src 'self' 'unsafe-eval' 'sha256-A='"},
        // 'self' comes first when the directive lacks it; a missing directive is created.
        {"script-src 'unsafe-eval'", {"'sha256-A='"}, {}, "script-src 'unsafe-eval' 'self' 'sha256-A='"},
        {"default-src 'self'", {}, {"'nonce-1'"}, "default-src 'self'; style-src 'self' 'nonce-1'"},
        // Nothing to add: the text is only normalised.
        {"  img-src  'self' data: ;; base-uri 'self'", {}, {}, "img-src 'self' data:; base-uri 'self'"},
    };
    for (const Case& c : cases) EXPECT_EQ(policy_with_sources(c.policy, c.scripts, c.styles), c.expected) << c.policy;
}

TEST(ContentPolicy, ConfiguredPolicyGainsOnlyTheBundleHash) {
    const ApplicationContext ctx = build_app_context(AssetTable{});
    const std::vector<std::string> hash = {"'sha256-B='"};
    // The hash lands behind 'self' in script-src, while style-src gains nothing because no style
    // source is passed.
    EXPECT_EQ(policy_with_sources(ctx.content_security_policy, hash, {}),
              "default-src 'self' ipc: varnholt://localhost; "
              "connect-src 'self' ipc: varnholt://localhost https://quenmar.studio; "
              "img-src 'self' asset: varnholt://localhost data: blob:; "
              "style-src 'self' 'unsafe-inline'; "
              "script-src 'self' 'sha256-B='; "
              "font-src 'self' data:; object-src 'none'; base-uri 'self'; frame-ancestors 'none'");
}

}  // namespace
}  // namespace vh::host
