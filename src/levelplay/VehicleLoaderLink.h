#pragma once
// Equips the gameplay vehicle with the stored upgrades, geometry, paint and
// wheels. It reads the vehicle from the gameplay controller, so the
// controller sets its current vehicle first.
namespace bc {

class VehicleLoaderLink {
public:
    virtual ~VehicleLoaderLink() = default;
    virtual void LoadAllData() = 0;
};

}  // namespace bc
