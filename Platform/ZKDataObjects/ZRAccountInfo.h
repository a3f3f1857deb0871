/*
 * Keeps the current account behind a mutex as a shared pointer to const, so readers share the
 * object without changing it through this class.
 */
#pragma once

#include "ZKDataObjects/ZRUserAccountProtocol.h"

#include <memory>
#include <mutex>

// The signed-in account; none while signed out. Callable from any thread.
class ZRAccountInfo
{
public:
    ZRAccountInfo() = default;
    ZRAccountInfo(const ZRAccountInfo&) = delete;
    ZRAccountInfo& operator=(const ZRAccountInfo&) = delete;

    static ZRAccountInfo& sharedInfo();

    std::shared_ptr<const ZRUserAccountProtocol> userAccount() const;
    void setUserAccount(std::shared_ptr<const ZRUserAccountProtocol> account);

private:
    // Mutable so that the const userAccount() can lock it.
    mutable std::mutex m_mutex;
    std::shared_ptr<const ZRUserAccountProtocol> m_userAccount;
};
