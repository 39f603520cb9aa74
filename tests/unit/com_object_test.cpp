// The one COM style of the project: QueryInterface from the list of an
// object's interfaces, counted references, and class ids written once.
#include "classlib/system/com_object.h"

#include <windows.h>
#include <gtest/gtest.h>
#include <objbase.h>
#include <objidl.h>
#include <oleidl.h>

#include "classlib/system/class_id.h"
#include "product/class_ids.h"

namespace {

using classlib::ComPtr;
using classlib::MakeComObject;

// Two interfaces, so that identity and the list's order can be seen.
class TwoInterfaces final : public classlib::ComObject<IDropTarget, IMessageFilter> {
public:
    explicit TwoInterfaces(bool& destroyed) : destroyed_(destroyed) {}
    ~TwoInterfaces() override { destroyed_ = true; }

    HRESULT STDMETHODCALLTYPE DragEnter(IDataObject*, DWORD, POINTL, DWORD*) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE DragOver(DWORD, POINTL, DWORD*) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE DragLeave() override { return S_OK; }
    HRESULT STDMETHODCALLTYPE Drop(IDataObject*, DWORD, POINTL, DWORD*) override { return S_OK; }
    DWORD STDMETHODCALLTYPE HandleInComingCall(DWORD, HTASK, DWORD, LPINTERFACEINFO) override { return 0; }
    DWORD STDMETHODCALLTYPE RetryRejectedCall(HTASK, DWORD, DWORD) override { return 0; }
    DWORD STDMETHODCALLTYPE MessagePending(HTASK, DWORD, DWORD) override { return 0; }

private:
    bool& destroyed_;
};

TEST(ComObject, QueryInterfaceCountsWhatItHandsOutAndTheLastReleaseFrees) {
    bool destroyed = false;
    const long before = classlib::LiveComObjects();
    {
        ComPtr<TwoInterfaces> object = MakeComObject<TwoInterfaces>(destroyed);
        ASSERT_TRUE(object);
        EXPECT_EQ(classlib::LiveComObjects(), before + 1);

        const auto filter = object.As<IMessageFilter>();
        const auto target = object.As<IDropTarget>();
        ASSERT_TRUE(filter);
        ASSERT_TRUE(target);
        // One identity: IUnknown from any interface is the same pointer.
        const auto unknownFromFilter = filter.As<IUnknown>();
        const auto unknownFromTarget = target.As<IUnknown>();
        EXPECT_EQ(unknownFromFilter.get(), unknownFromTarget.get());
        EXPECT_EQ(static_cast<void*>(target.get()), static_cast<void*>(static_cast<IDropTarget*>(object.get())));

        // Four references handed out above, plus the first one: AddRef says five plus itself.
        EXPECT_EQ(object->AddRef(), 6u);
        EXPECT_EQ(object->Release(), 5u);

        void* none = reinterpret_cast<void*>(1);
        EXPECT_EQ(object->QueryInterface(__uuidof(IDataObject), &none), E_NOINTERFACE);
        EXPECT_EQ(none, nullptr);
        EXPECT_EQ(object->QueryInterface(__uuidof(IUnknown), nullptr), E_POINTER);
        EXPECT_FALSE(destroyed);
    }
    EXPECT_TRUE(destroyed);
    EXPECT_EQ(classlib::LiveComObjects(), before);
}

TEST(ClassId, TheTextAndTheCompiledIdAreOneValue) {
    CLSID parsed{};
    ASSERT_EQ(::CLSIDFromString(product::kSelectionClassText, &parsed), S_OK);
    EXPECT_TRUE(IsEqualGUID(parsed, product::kSelectionClassId));

    constexpr CLSID lowerCase = classlib::ClassIdFromText(L"{0a1b2c3d-4e5f-6a7b-8c9d-aebfc0d1e2f3}");
    ASSERT_EQ(::CLSIDFromString(L"{0A1B2C3D-4E5F-6A7B-8C9D-AEBFC0D1E2F3}", &parsed), S_OK);
    EXPECT_TRUE(IsEqualGUID(parsed, lowerCase));
}

}  // namespace
