/*
 * Reads and replaces one shared pointer under a mutex; a reader's copy keeps its account alive
 * after setUserAccount() installs another.
 */
#include "ZKDataObjects/ZRAccountInfo.h"

ZRAccountInfo& ZRAccountInfo::sharedInfo()
{
    static ZRAccountInfo info;
    return info;
}

std::shared_ptr<const ZRUserAccountProtocol> ZRAccountInfo::userAccount() const
{
    std::lock_guard lock(m_mutex);
    return m_userAccount;
}

void ZRAccountInfo::setUserAccount(std::shared_ptr<const ZRUserAccountProtocol> account)
{
    std::lock_guard lock(m_mutex);
    m_userAccount = std::move(account);
}
