// Calls to an object in another apartment go through while the deadline is
// registered, and the apartment's own filter comes back afterwards. (That a
// call left unanswered is cancelled cannot be seen under Wine, whose COM
// neither wakes for the deadline's timer nor acts on a cancel.)
#include "classlib/system/com_call_deadline.h"

#include <gtest/gtest.h>

#include "classlib/system/com_object.h"
#include "classlib/system/com_ptr.h"
#include "classlib/system/unique_handle.h"

namespace {

using classlib::ComPtr;

// A class factory that makes nothing.
class EmptyFactory final : public classlib::ComObject<IClassFactory> {
public:
    HRESULT STDMETHODCALLTYPE CreateInstance(IUnknown*, REFIID, void** object) override {
        *object = nullptr;
        return CLASS_E_CLASSNOTAVAILABLE;
    }
    HRESULT STDMETHODCALLTYPE LockServer(BOOL) override { return S_OK; }
};

// A thread with an apartment of its own that serves the factory.
struct Server {
    ComPtr<EmptyFactory> factory = classlib::MakeComObject<EmptyFactory>();
    IStream* marshalled = nullptr;
    DWORD threadId = 0;
    classlib::UniqueKernelHandle ready{::CreateEventW(nullptr, TRUE, FALSE, nullptr)};

    static DWORD WINAPI Run(void* parameter) {
        auto* server = static_cast<Server*>(parameter);
        const classlib::ComApartment apartment;
        ::CoMarshalInterThreadInterfaceInStream(__uuidof(IClassFactory), server->factory.get(), &server->marshalled);
        MSG msg;
        ::PeekMessageW(&msg, nullptr, 0, 0, PM_NOREMOVE);  // the queue exists before anyone posts
        ::SetEvent(server->ready.get());
        while (::GetMessageW(&msg, nullptr, 0, 0) > 0) ::DispatchMessageW(&msg);
        return 0;
    }
};

// A filter that is there before the deadline and must be there after it.
class OwnFilter final : public classlib::ComObject<IMessageFilter> {
public:
    DWORD STDMETHODCALLTYPE HandleInComingCall(DWORD, HTASK, DWORD, LPINTERFACEINFO) override {
        return SERVERCALL_ISHANDLED;
    }
    DWORD STDMETHODCALLTYPE RetryRejectedCall(HTASK, DWORD, DWORD) override { return static_cast<DWORD>(-1); }
    DWORD STDMETHODCALLTYPE MessagePending(HTASK, DWORD, DWORD) override { return PENDINGMSG_WAITDEFPROCESS; }
};

TEST(ComCallDeadline, AnsweredCallsPassAndTheOldFilterComesBack) {
    const classlib::ComApartment apartment;
    ASSERT_TRUE(apartment.Joined());
    const ComPtr<OwnFilter> own = classlib::MakeComObject<OwnFilter>();
    ASSERT_TRUE(own);
    ASSERT_EQ(::CoRegisterMessageFilter(own.get(), nullptr), S_OK);

    Server server;
    classlib::UniqueKernelHandle thread(::CreateThread(nullptr, 0, Server::Run, &server, 0, &server.threadId));
    ASSERT_TRUE(thread);
    ASSERT_EQ(::WaitForSingleObject(server.ready.get(), 10000), WAIT_OBJECT_0);
    ComPtr<IClassFactory> proxy;
    ASSERT_TRUE(
        SUCCEEDED(::CoGetInterfaceAndReleaseStream(server.marshalled, __uuidof(IClassFactory), proxy.put_void())));

    {
        const classlib::ComCallDeadline deadline(10000);
        ComPtr<IUnknown> made;
        EXPECT_EQ(proxy->CreateInstance(nullptr, __uuidof(IUnknown), made.put_void()), CLASS_E_CLASSNOTAVAILABLE);
        EXPECT_FALSE(deadline.Passed());
    }
    EXPECT_TRUE(classlib::ComCallDeadline(0).Passed());

    ComPtr<IMessageFilter> current;
    ::CoRegisterMessageFilter(nullptr, current.put());
    EXPECT_EQ(current.get(), static_cast<IMessageFilter*>(own.get()));

    proxy.reset();
    ::PostThreadMessageW(server.threadId, WM_QUIT, 0, 0);
    EXPECT_EQ(::WaitForSingleObject(thread.get(), 10000), WAIT_OBJECT_0);
}

}  // namespace
