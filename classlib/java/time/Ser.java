package java.time;

import java.io.Externalizable;
import java.io.IOException;
import java.io.InvalidClassException;
import java.io.ObjectInput;
import java.io.ObjectOutput;
import java.io.StreamCorruptedException;

/**
 * The object-stream form of the date and time classes: a type byte, then the value's fields in a
 * compact binary form. Each class writes itself as a Ser (writeReplace); reading gives back the
 * value (readResolve).
 */
final class Ser implements Externalizable {
    private static final long serialVersionUID = -7683839454370182990L;

    static final byte DURATION_TYPE = 1;
    static final byte INSTANT_TYPE = 2;
    static final byte LOCAL_DATE_TYPE = 3;
    static final byte LOCAL_TIME_TYPE = 4;
    static final byte LOCAL_DATE_TIME_TYPE = 5;
    static final byte ZONE_DATE_TIME_TYPE = 6;
    static final byte ZONE_REGION_TYPE = 7;
    static final byte ZONE_OFFSET_TYPE = 8;
    static final byte OFFSET_TIME_TYPE = 9;
    static final byte OFFSET_DATE_TIME_TYPE = 10;
    static final byte YEAR_TYPE = 11;
    static final byte YEAR_MONTH_TYPE = 12;
    static final byte MONTH_DAY_TYPE = 13;
    static final byte PERIOD_TYPE = 14;

    private byte type;
    private Object object;

    /** For the object stream, which fills the instance through readExternal. */
    public Ser() {
    }

    Ser(byte type, Object object) {
        this.type = type;
        this.object = object;
    }

    public void writeExternal(ObjectOutput out) throws IOException {
        write(type, object, out);
    }

    public void readExternal(ObjectInput in) throws IOException, ClassNotFoundException {
        type = in.readByte();
        object = read(type, in);
    }

    private Object readResolve() {
        return object;
    }

    /** Writes the type byte and the value's data. */
    static void write(byte type, Object o, ObjectOutput out) throws IOException {
        out.writeByte(type);
        switch (type) {
            case DURATION_TYPE:
                out.writeLong(((Duration) o).getSeconds());
                out.writeInt(((Duration) o).getNano());
                break;
            case INSTANT_TYPE:
                out.writeLong(((Instant) o).getEpochSecond());
                out.writeInt(((Instant) o).getNano());
                break;
            case LOCAL_DATE_TYPE:
                writeDate((LocalDate) o, out);
                break;
            case LOCAL_TIME_TYPE:
                writeTime((LocalTime) o, out);
                break;
            case LOCAL_DATE_TIME_TYPE:
                writeDate(((LocalDateTime) o).toLocalDate(), out);
                writeTime(((LocalDateTime) o).toLocalTime(), out);
                break;
            case ZONE_DATE_TIME_TYPE: {
                ZonedDateTime z = (ZonedDateTime) o;
                writeDate(z.toLocalDate(), out);
                writeTime(z.toLocalTime(), out);
                writeOffset(z.getOffset(), out);
                ZoneId zone = z.getZone();
                if (zone instanceof ZoneOffset) {
                    write(ZONE_OFFSET_TYPE, zone, out);
                } else {
                    write(ZONE_REGION_TYPE, zone, out);
                }
                break;
            }
            case ZONE_REGION_TYPE:
                out.writeUTF(((ZoneId) o).getId());
                break;
            case ZONE_OFFSET_TYPE:
                writeOffset((ZoneOffset) o, out);
                break;
            case OFFSET_TIME_TYPE:
                writeTime(((OffsetTime) o).toLocalTime(), out);
                writeOffset(((OffsetTime) o).getOffset(), out);
                break;
            case OFFSET_DATE_TIME_TYPE:
                writeDate(((OffsetDateTime) o).toLocalDate(), out);
                writeTime(((OffsetDateTime) o).toLocalTime(), out);
                writeOffset(((OffsetDateTime) o).getOffset(), out);
                break;
            case YEAR_TYPE:
                out.writeInt(((Year) o).getValue());
                break;
            case YEAR_MONTH_TYPE:
                out.writeInt(((YearMonth) o).getYear());
                out.writeByte(((YearMonth) o).getMonthValue());
                break;
            case MONTH_DAY_TYPE:
                out.writeByte(((MonthDay) o).getMonthValue());
                out.writeByte(((MonthDay) o).getDayOfMonth());
                break;
            case PERIOD_TYPE:
                out.writeInt(((Period) o).getYears());
                out.writeInt(((Period) o).getMonths());
                out.writeInt(((Period) o).getDays());
                break;
            default:
                throw new InvalidClassException("Unknown serialized type");
        }
    }

    /** Reads the data of a value of the given type; damaged data ends in an exception. */
    static Object read(byte type, ObjectInput in) throws IOException {
        try {
            switch (type) {
                case DURATION_TYPE:
                    return Duration.ofSeconds(in.readLong(), in.readInt());
                case INSTANT_TYPE:
                    return Instant.ofEpochSecond(in.readLong(), in.readInt());
                case LOCAL_DATE_TYPE:
                    return readDate(in);
                case LOCAL_TIME_TYPE:
                    return readTime(in);
                case LOCAL_DATE_TIME_TYPE:
                    return LocalDateTime.of(readDate(in), readTime(in));
                case ZONE_DATE_TIME_TYPE: {
                    LocalDateTime dateTime = LocalDateTime.of(readDate(in), readTime(in));
                    ZoneOffset offset = readOffset(in);
                    byte zoneType = in.readByte();
                    if (zoneType != ZONE_OFFSET_TYPE && zoneType != ZONE_REGION_TYPE) {
                        throw new StreamCorruptedException("Invalid zone type " + zoneType);
                    }
                    ZoneId zone = (ZoneId) read(zoneType, in);
                    return ZonedDateTime.ofLocal(dateTime, zone, offset);
                }
                case ZONE_REGION_TYPE:
                    return ZoneId.of(in.readUTF());
                case ZONE_OFFSET_TYPE:
                    return readOffset(in);
                case OFFSET_TIME_TYPE:
                    return OffsetTime.of(readTime(in), readOffset(in));
                case OFFSET_DATE_TIME_TYPE:
                    return OffsetDateTime.of(LocalDateTime.of(readDate(in), readTime(in)), readOffset(in));
                case YEAR_TYPE:
                    return Year.of(in.readInt());
                case YEAR_MONTH_TYPE:
                    return YearMonth.of(in.readInt(), in.readByte());
                case MONTH_DAY_TYPE:
                    return MonthDay.of(in.readByte(), in.readByte());
                case PERIOD_TYPE:
                    return Period.of(in.readInt(), in.readInt(), in.readInt());
                default:
                    throw new StreamCorruptedException("Unknown serialized type");
            }
        } catch (DateTimeException e) {
            StreamCorruptedException sce = new StreamCorruptedException("Invalid serialized date-time value: " + e.getMessage());
            sce.initCause(e);
            throw sce;
        }
    }

    private static void writeDate(LocalDate d, ObjectOutput out) throws IOException {
        out.writeInt(d.getYear());
        out.writeByte(d.getMonthValue());
        out.writeByte(d.getDayOfMonth());
    }

    private static LocalDate readDate(ObjectInput in) throws IOException {
        int year = in.readInt();
        int month = in.readByte();
        return LocalDate.of(year, month, in.readByte());
    }

    /** The time with its trailing zero parts left out; the last part written is complemented. */
    private static void writeTime(LocalTime t, ObjectOutput out) throws IOException {
        int hour = t.getHour();
        int minute = t.getMinute();
        int second = t.getSecond();
        int nano = t.getNano();
        if (nano == 0) {
            if (second == 0) {
                if (minute == 0) {
                    out.writeByte(~hour);
                } else {
                    out.writeByte(hour);
                    out.writeByte(~minute);
                }
            } else {
                out.writeByte(hour);
                out.writeByte(minute);
                out.writeByte(~second);
            }
        } else {
            out.writeByte(hour);
            out.writeByte(minute);
            out.writeByte(second);
            out.writeInt(nano);
        }
    }

    private static LocalTime readTime(ObjectInput in) throws IOException {
        int hour = in.readByte();
        int minute = 0;
        int second = 0;
        int nano = 0;
        if (hour < 0) {
            hour = ~hour;
        } else {
            minute = in.readByte();
            if (minute < 0) {
                minute = ~minute;
            } else {
                second = in.readByte();
                if (second < 0) {
                    second = ~second;
                } else {
                    nano = in.readInt();
                }
            }
        }
        return LocalTime.of(hour, minute, second, nano);
    }

    /** Whole quarter hours as one byte; any other offset as 127 and its seconds. */
    private static void writeOffset(ZoneOffset offset, ObjectOutput out) throws IOException {
        int seconds = offset.getTotalSeconds();
        int quarters = seconds % 900 == 0 ? seconds / 900 : 127;
        out.writeByte(quarters);
        if (quarters == 127) {
            out.writeInt(seconds);
        }
    }

    private static ZoneOffset readOffset(ObjectInput in) throws IOException {
        int quarters = in.readByte();
        return ZoneOffset.ofTotalSeconds(quarters == 127 ? in.readInt() : quarters * 900);
    }
}
