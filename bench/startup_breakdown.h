#pragma once
// Where the start-up time goes. The two start-up probes (bench/startup_probe)
// run in turns; each part of the start-up is shown for ZOLT and for the bare
// program, with its share of the difference between them.
namespace bench {

// Runs each probe `runs` times and prints the breakdown tables.
void PrintStartupBreakdown(int runs);

}  // namespace bench
