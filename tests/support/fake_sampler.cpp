/*
 * The refreshes only add a name to the log; the test's figures stay unchanged.
 */
#include "support/fake_sampler.hpp"

namespace vh::test {

void FakeSampler::refresh_processor_load() { refreshes.push_back("processor"); }
void FakeSampler::refresh_memory() { refreshes.push_back("memory"); }
void FakeSampler::refresh_processes() { refreshes.push_back("processes"); }

}  // namespace vh::test
