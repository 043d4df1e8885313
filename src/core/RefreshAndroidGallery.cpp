// The gallery refresh: a message that has nowhere to go on a desktop.
#include "core/RefreshAndroidGallery.h"

#include "engine/MethodTable.h"

void RefreshAndroidGallery::RefreshGallery(const std::string&) {}

bool RefreshAndroidGallery::call(std::string_view method, const eng::Arg& arg) {
    static const eng::MethodTable<RefreshAndroidGallery> table{
        {"RefreshGallery", &RefreshAndroidGallery::RefreshGallery}};
    return table.call(*this, method, arg) || Behaviour::call(method, arg);
}
