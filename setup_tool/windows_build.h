#pragma once
// Which Windows setup runs on, read at run time: the manifest's compatibility
// list and GetVersionEx would report an older one.

namespace setup_tool {

// The build number of the running Windows; 0 under Wine, whose reported
// version says nothing of what it has (it has no package manager), and
// when the system cannot say.
unsigned long RunningWindowsBuild();

}  // namespace setup_tool
