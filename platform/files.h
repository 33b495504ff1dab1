#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace platform {

/// One folder of small files, in the single steps that a safe save is made of.
class Files {
public:
    virtual ~Files() = default;
    virtual bool exists(const std::string& name) const = 0;
    virtual std::optional<std::string> read(const std::string& name) const = 0;
    virtual bool write(const std::string& name, const std::string& bytes) = 0;
    /// Waits until the file has reached the medium.
    virtual bool sync(const std::string& name) = 0;
    /// Replaces `to` in one step. Like a removal, it has reached the medium when it returns.
    virtual bool rename(const std::string& from, const std::string& to) = 0;
    virtual bool remove(const std::string& name) = 0;
};

class DiskFiles : public Files {
public:
    explicit DiskFiles(std::filesystem::path folder) : folder_(std::move(folder)) {}

    bool exists(const std::string& name) const override;
    std::optional<std::string> read(const std::string& name) const override;
    bool write(const std::string& name, const std::string& bytes) override;
    bool sync(const std::string& name) override;
    bool rename(const std::string& from, const std::string& to) override;
    bool remove(const std::string& name) override;

private:
    std::filesystem::path folder_;
};

}  // namespace platform
