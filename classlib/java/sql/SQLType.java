package java.sql;

/** A database type: its name, vendor and vendor type number. */
public interface SQLType {
    String getName();
    String getVendor();
    Integer getVendorTypeNumber();
}
