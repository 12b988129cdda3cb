package javax.xml.bind.annotation.adapters;

import javax.xml.bind.DatatypeConverter;

/** Binds byte arrays to their hexBinary text. */
public final class HexBinaryAdapter extends XmlAdapter<String, byte[]> {
    @Override
    public byte[] unmarshal(String s) {
        return s == null ? null : DatatypeConverter.parseHexBinary(s);
    }

    @Override
    public String marshal(byte[] bytes) {
        return bytes == null ? null : DatatypeConverter.printHexBinary(bytes);
    }
}
