package javax.xml.datatype;

import javax.xml.XMLConstants;
import javax.xml.namespace.QName;

/** Month numbers, comparison results, duration fields and the schema type names of the datatypes. */
public final class DatatypeConstants {
    private DatatypeConstants() {
    }

    public static final int JANUARY = 1;
    public static final int FEBRUARY = 2;
    public static final int MARCH = 3;
    public static final int APRIL = 4;
    public static final int MAY = 5;
    public static final int JUNE = 6;
    public static final int JULY = 7;
    public static final int AUGUST = 8;
    public static final int SEPTEMBER = 9;
    public static final int OCTOBER = 10;
    public static final int NOVEMBER = 11;
    public static final int DECEMBER = 12;

    public static final int LESSER = -1;
    public static final int EQUAL = 0;
    public static final int GREATER = 1;
    public static final int INDETERMINATE = 2;

    public static final int FIELD_UNDEFINED = Integer.MIN_VALUE;

    /** The timezone offsets, in minutes, that bound an undefined timezone when instants are compared. */
    public static final int MAX_TIMEZONE_OFFSET = -14 * 60;
    public static final int MIN_TIMEZONE_OFFSET = 14 * 60;

    public static final Field YEARS = new Field("YEARS", 0);
    public static final Field MONTHS = new Field("MONTHS", 1);
    public static final Field DAYS = new Field("DAYS", 2);
    public static final Field HOURS = new Field("HOURS", 3);
    public static final Field MINUTES = new Field("MINUTES", 4);
    public static final Field SECONDS = new Field("SECONDS", 5);

    public static final QName DATETIME = new QName(XMLConstants.W3C_XML_SCHEMA_NS_URI, "dateTime");
    public static final QName TIME = new QName(XMLConstants.W3C_XML_SCHEMA_NS_URI, "time");
    public static final QName DATE = new QName(XMLConstants.W3C_XML_SCHEMA_NS_URI, "date");
    public static final QName GYEARMONTH = new QName(XMLConstants.W3C_XML_SCHEMA_NS_URI, "gYearMonth");
    public static final QName GMONTHDAY = new QName(XMLConstants.W3C_XML_SCHEMA_NS_URI, "gMonthDay");
    public static final QName GYEAR = new QName(XMLConstants.W3C_XML_SCHEMA_NS_URI, "gYear");
    public static final QName GMONTH = new QName(XMLConstants.W3C_XML_SCHEMA_NS_URI, "gMonth");
    public static final QName GDAY = new QName(XMLConstants.W3C_XML_SCHEMA_NS_URI, "gDay");
    public static final QName DURATION = new QName(XMLConstants.W3C_XML_SCHEMA_NS_URI, "duration");
    public static final QName DURATION_DAYTIME =
        new QName("http://www.w3.org/2003/11/xpath-datatypes", "dayTimeDuration");
    public static final QName DURATION_YEARMONTH =
        new QName("http://www.w3.org/2003/11/xpath-datatypes", "yearMonthDuration");

    /** One of the six fields of a duration. */
    public static final class Field {
        private final String name;
        private final int id;

        private Field(String name, int id) {
            this.name = name;
            this.id = id;
        }

        public String toString() {
            return name;
        }

        public int getId() {
            return id;
        }
    }
}
