#pragma once
// The authoring database in the persistent data folder: copied once from the packaged one, then opened there,
// so that tools can rebuild tables without touching the shipped file.
#include <memory>
#include <string>
#include <string_view>

#include "data/BasicDataService.h"

class DataService {
public:
    // Copies the packaged database (from the streaming folder) to <persistent folder>/<name> when no copy
    // exists, then opens the copy. When the copy cannot be made, no file is left and OpenError says why.
    explicit DataService(std::string_view databaseName);

    bool IsOpen() const { return service_ && service_->IsOpen(); }
    const std::string& OpenError() const { return openError_; }
    BasicDataService& Service() { return *service_; }

    template <class Row>
    bool CreateDB(const std::vector<Row>& rows, std::string* error = nullptr) {
        return IsOpen() && service_->CreateDB(rows, error);
    }
    template <class Row>
    bool InsertAll(const std::vector<Row>& rows, std::string* error = nullptr) {
        return IsOpen() && service_->InsertAll(rows, error);
    }

private:
    std::unique_ptr<BasicDataService> service_;
    std::string openError_;
};
