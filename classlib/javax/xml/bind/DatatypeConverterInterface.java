package javax.xml.bind;

import java.math.BigDecimal;
import java.math.BigInteger;
import java.util.Calendar;
import javax.xml.namespace.NamespaceContext;
import javax.xml.namespace.QName;

/** The conversions between Java values and the lexical forms of the XML Schema simple types. */
public interface DatatypeConverterInterface {
    String parseString(String lexicalXSDString);
    BigInteger parseInteger(String lexicalXSDInteger);
    int parseInt(String lexicalXSDInt);
    long parseLong(String lexicalXSDLong);
    short parseShort(String lexicalXSDShort);
    BigDecimal parseDecimal(String lexicalXSDDecimal);
    float parseFloat(String lexicalXSDFloat);
    double parseDouble(String lexicalXSDDouble);
    boolean parseBoolean(String lexicalXSDBoolean);
    byte parseByte(String lexicalXSDByte);
    QName parseQName(String lexicalXSDQName, NamespaceContext nsc);
    Calendar parseDateTime(String lexicalXSDDateTime);
    byte[] parseBase64Binary(String lexicalXSDBase64Binary);
    byte[] parseHexBinary(String lexicalXSDHexBinary);
    long parseUnsignedInt(String lexicalXSDUnsignedInt);
    int parseUnsignedShort(String lexicalXSDUnsignedShort);
    Calendar parseTime(String lexicalXSDTime);
    Calendar parseDate(String lexicalXSDDate);
    String parseAnySimpleType(String lexicalXSDAnySimpleType);

    String printString(String val);
    String printInteger(BigInteger val);
    String printInt(int val);
    String printLong(long val);
    String printShort(short val);
    String printDecimal(BigDecimal val);
    String printFloat(float val);
    String printDouble(double val);
    String printBoolean(boolean val);
    String printByte(byte val);
    String printQName(QName val, NamespaceContext nsc);
    String printDateTime(Calendar val);
    String printBase64Binary(byte[] val);
    String printHexBinary(byte[] val);
    String printUnsignedInt(long val);
    String printUnsignedShort(int val);
    String printTime(Calendar val);
    String printDate(Calendar val);
    String printAnySimpleType(String val);
}
