import java.io.File;
import java.io.FileWriter;
import java.io.PrintWriter;
import java.io.StringWriter;
import java.lang.reflect.InvocationHandler;
import java.lang.reflect.Method;
import java.lang.reflect.Proxy;
import java.net.URL;
import java.net.URLClassLoader;
import java.sql.*;
import java.time.Instant;
import java.time.LocalDate;
import java.time.LocalDateTime;
import java.time.LocalTime;
import java.util.ArrayList;
import java.util.Enumeration;
import java.util.HashMap;
import java.util.Iterator;
import java.util.List;
import java.util.Map;
import java.util.Properties;
import java.util.logging.Logger;

/**
 * The JDBC driver registry with drivers of this program (found through META-INF/services, through
 * the jdbc.drivers property and registered directly), the exception chains, the SQL date-time
 * types' parsing and formatting, and JDBCType.
 */
public class Main {
    /** A driver for URLs with its prefix; "fail" in the URL makes connect throw. */
    static class PrefixDriver implements Driver {
        final String prefix;
        final List<String> connects = new ArrayList<String>();

        PrefixDriver(String prefix) {
            this.prefix = prefix;
        }

        public Connection connect(String url, Properties info) throws SQLException {
            if (!acceptsURL(url)) {
                return null;   // not ours: the registry asks the next driver
            }
            if (url.contains("fail")) {
                throw new SQLTransientConnectionException("refused " + url, "08004", 17);
            }
            connects.add(url + " user=" + info.getProperty("user") + " password=" + info.getProperty("password"));
            return connection(url);
        }

        public boolean acceptsURL(String url) throws SQLException {
            if (url == null) {
                throw new SQLException("null url");
            }
            return url.startsWith(prefix);
        }

        public DriverPropertyInfo[] getPropertyInfo(String url, Properties info) {
            DriverPropertyInfo user = new DriverPropertyInfo("user", info.getProperty("user"));
            user.required = true;
            return new DriverPropertyInfo[] {user};
        }

        public int getMajorVersion() {
            return 1;
        }

        public int getMinorVersion() {
            return 0;
        }

        public boolean jdbcCompliant() {
            return false;
        }

        public Logger getParentLogger() throws SQLFeatureNotSupportedException {
            throw new SQLFeatureNotSupportedException("no logger");
        }

        public String toString() {
            return getClass().getSimpleName() + "(" + prefix + ")";
        }
    }

    /** What a driver class does as it is initialized: registers an instance. */
    static void registerAtLoad(Driver driver) {
        try {
            DriverManager.registerDriver(driver);
        } catch (SQLException e) {
            throw new ExceptionInInitializerError(e);
        }
    }

    /** Found through META-INF/services/java.sql.Driver when the registry starts. */
    public static class ServiceDriver extends PrefixDriver {
        static {
            registerAtLoad(new ServiceDriver());
        }

        public ServiceDriver() {
            super("jdbc:service:");
        }
    }

    /** Named by the jdbc.drivers property. */
    public static class PropertyDriver extends PrefixDriver {
        static {
            registerAtLoad(new PropertyDriver());
        }

        public PropertyDriver() {
            super("jdbc:prop:");
        }
    }

    /** A connection that answers its URL as catalog and counts closes. */
    static Connection connection(final String url) {
        InvocationHandler handler = new InvocationHandler() {
            boolean closed;

            public Object invoke(Object proxy, Method m, Object[] args) throws Throwable {
                String name = m.getName();
                if (name.equals("getCatalog")) {
                    return url;
                }
                if (name.equals("close")) {
                    closed = true;
                    return null;
                }
                if (name.equals("isClosed")) {
                    return closed;
                }
                throw new SQLFeatureNotSupportedException(name);
            }
        };
        return (Connection) Proxy.newProxyInstance(Main.class.getClassLoader(), new Class<?>[] {Connection.class},
                handler);
    }

    static String drivers() {
        StringBuilder sb = new StringBuilder("[");
        for (Enumeration<Driver> e = DriverManager.getDrivers(); e.hasMoreElements();) {
            Driver d = e.nextElement();
            if (d instanceof PrefixDriver) {   // only this program's drivers: the JDK may bring its own
                sb.append(sb.length() > 1 ? ", " : "").append(d);
            }
        }
        return sb.append(']').toString();
    }

    static String describe(Throwable t) {
        if (t instanceof SQLException) {
            SQLException e = (SQLException) t;
            return t.getClass().getSimpleName() + "[" + t.getMessage() + ", " + e.getSQLState() + ", "
                    + e.getErrorCode() + "]";
        }
        return t.getClass().getSimpleName() + "[" + t.getMessage() + "]";
    }

    static String connect(String url, String user, String password) {
        try {
            Connection c = user == null && password == null ? DriverManager.getConnection(url)
                    : DriverManager.getConnection(url, user, password);
            return "connected to " + c.getCatalog();
        } catch (Throwable t) {
            return describe(t);
        }
    }

    static void registry() throws Exception {
        System.out.println("-- registry");
        System.out.println("initial drivers " + drivers());
        final PrefixDriver direct = new PrefixDriver("jdbc:kelvra:");
        final int[] deregistered = {0};
        DriverManager.registerDriver(direct, new DriverAction() {
            public void deregister() {
                deregistered[0]++;
            }
        });
        DriverManager.registerDriver(direct);   // a second registration changes nothing
        PrefixDriver catchAll = new PrefixDriver("jdbc:");
        DriverManager.registerDriver(catchAll);
        System.out.println("after registering " + drivers());

        String[][] cases = {
            {"jdbc:kelvra:db", null, null},
            {"jdbc:kelvra:db2", "scott", "tiger"},
            {"jdbc:kelvra:db3", "scott", null},
            {"jdbc:service:x", null, null},
            {"jdbc:prop:y", null, null},
            {"jdbc:other:z", null, null},         // only the catch-all driver accepts it
            {"jdbc:kelvra:fail", null, null},     // the first driver's exception wins over the catch-all
            {"odbc:none", null, null},
            {"", null, null},
            {null, null, null},
        };
        for (String[] c : cases) {
            System.out.println("getConnection(" + c[0] + ", " + c[1] + ", " + c[2] + "): " + connect(c[0], c[1], c[2]));
        }
        System.out.println("direct driver saw " + direct.connects);
        Properties info = new Properties();
        info.setProperty("user", "u");
        info.setProperty("extra", "e");
        System.out.println("with properties: " + DriverManager.getConnection("jdbc:kelvra:p", info).getCatalog());

        for (String url : new String[] {"jdbc:kelvra:a", "jdbc:prop:b", "jdbc:whatever", "mysql:x"}) {
            try {
                System.out.println("getDriver(" + url + ") = " + DriverManager.getDriver(url));
            } catch (SQLException e) {
                System.out.println("getDriver(" + url + "): " + describe(e));
            }
        }

        DriverManager.deregisterDriver(catchAll);
        System.out.println("without the catch-all: " + connect("jdbc:other:z", null, null));
        DriverManager.deregisterDriver(direct);
        DriverManager.deregisterDriver(direct);   // no longer registered: ignored
        DriverManager.deregisterDriver(null);
        System.out.println("deregister actions run " + deregistered[0] + ", drivers " + drivers());
        System.out.println("after deregistering: " + connect("jdbc:kelvra:db", null, null));
        DriverManager.registerDriver(direct);
        System.out.println("registered again " + drivers());
        try {
            DriverManager.registerDriver(null);
        } catch (NullPointerException e) {
            System.out.println("registerDriver(null): NullPointerException");
        }

        DriverManager.setLoginTimeout(42);
        System.out.println("login timeout " + DriverManager.getLoginTimeout());
        DriverManager.setLoginTimeout(0);
        System.out.println("property info " + direct.getPropertyInfo("jdbc:kelvra:x", info)[0].name + " required "
                + direct.getPropertyInfo("jdbc:kelvra:x", info)[0].required + " choices "
                + new DriverPropertyInfo("a", "b").choices);
    }

    /** A driver whose class another loader defined is registered but hidden from this program. */
    static void hidden() throws Exception {
        System.out.println("-- hidden driver");
        URLClassLoader other = new URLClassLoader(new URL[] {classesDirectory()},
                ClassLoader.getSystemClassLoader().getParent());
        java.lang.reflect.Constructor<?> make = Class.forName("Main$PrefixDriver", true, other)
                .getDeclaredConstructor(String.class);
        make.setAccessible(true);
        Driver foreign = (Driver) make.newInstance("jdbc:foreign:");
        DriverManager.registerDriver(foreign);
        int named = 0;
        for (Enumeration<Driver> e = DriverManager.getDrivers(); e.hasMoreElements();) {
            named += e.nextElement().getClass().getName().startsWith("Main$") ? 1 : 0;
        }
        System.out.println("foreign driver: class differs " + (foreign.getClass() != PrefixDriver.class)
                + ", drivers seen " + named + ", " + connect("jdbc:foreign:x", null, null));
        try {
            DriverManager.getDriver("jdbc:foreign:x");
        } catch (SQLException e) {
            System.out.println("getDriver(jdbc:foreign:x): " + describe(e));
        }
        try {
            DriverManager.deregisterDriver(foreign);
            System.out.println("deregistered a driver this program does not see");
        } catch (SecurityException e) {
            System.out.println("deregistering a driver this program does not see: SecurityException");
        }
    }

    static URL classesDirectory() throws Exception {
        return Main.class.getProtectionDomain().getCodeSource().getLocation();
    }

    static void log() throws Exception {
        System.out.println("-- log");
        StringWriter sw = new StringWriter();
        DriverManager.setLogWriter(new PrintWriter(sw));
        System.out.println("log writer set: " + (DriverManager.getLogWriter() != null) + ", stream "
                + DriverManager.getLogStream());
        DriverManager.println("a line of the program");
        connect("jdbc:prop:logged", null, null);
        connect("jdbc:nobody", null, null);
        new SQLException("made while logging", "42000", 7);
        new SQLWarning("a warning", "01000", 3);
        new SQLWarning("another warning");
        new DataTruncation(2, false, true, 10, 4);
        DriverManager.setLogWriter(null);
        DriverManager.println("not written");
        new SQLException("not logged", "42000", 7);
        for (String line : sw.toString().split("\r?\n")) {
            if (!line.startsWith("\tat ") && !line.startsWith("\t...")) {   // stack frames differ between libraries
                System.out.println("  log: " + line);
            }
        }
    }

    static void exceptions() {
        System.out.println("-- exceptions");
        SQLException head = new SQLException("head", "HY000", 1, new IllegalStateException("root",
                new ArithmeticException("deeper")));
        SQLException second = new SQLSyntaxErrorException("second", "42000");
        SQLException third = new SQLDataException("third", "22003", 3, new RuntimeException("cause3"));
        head.setNextException(second);
        head.setNextException(third);   // appended at the end of the chain, not after head
        System.out.println("next of head " + describe(head.getNextException()) + ", next of second "
                + describe(second.getNextException()) + ", next of third " + third.getNextException());
        for (Throwable t : head) {
            System.out.println("  chain: " + describe(t));
        }
        Iterator<Throwable> it = third.iterator();
        System.out.println("third alone: " + describe(it.next()) + ", " + describe(it.next()) + ", more " + it.hasNext());
        try {
            it.next();
        } catch (java.util.NoSuchElementException e) {
            System.out.println("past the end: NoSuchElementException");
        }
        try {
            head.iterator().remove();
        } catch (UnsupportedOperationException e) {
            System.out.println("remove: UnsupportedOperationException");
        }

        SQLWarning w1 = new SQLWarning("w1", "01000");
        SQLWarning w2 = new SQLWarning("w2");
        w1.setNextWarning(w2);
        System.out.println("warning chain " + w1.getNextWarning().getMessage() + " then " + w2.getNextWarning());
        w2.setNextException(new SQLException("not a warning"));
        try {
            w2.getNextWarning();
        } catch (Error e) {
            System.out.println("Error: " + e.getMessage());
        }

        Throwable cause = new IllegalArgumentException("bad");
        Throwable[] made = {
            new SQLException(), new SQLException("r"), new SQLException("r", "S1"), new SQLException("r", "S1", 9),
            new SQLException(cause), new SQLException((Throwable) null), new SQLException("r", cause),
            new SQLException("r", "S1", cause), new SQLException("r", "S1", 9, cause),
            new SQLWarning(cause), new SQLWarning("r", "S2", 4, cause),
            new SQLTransientException(cause), new SQLNonTransientException("r", "S3"),
            new SQLRecoverableException("r", "S4", 5), new SQLFeatureNotSupportedException("r", cause),
            new SQLTimeoutException("r", "S5", cause), new SQLIntegrityConstraintViolationException("r", "23000", 6, cause),
            new SQLInvalidAuthorizationSpecException("r"), new SQLNonTransientConnectionException("r", "08001"),
            new SQLTransactionRollbackException("r", "40001", 2), new SQLTransientConnectionException(),
            new DataTruncation(1, true, true, 100, 50), new DataTruncation(-1, false, false, -1, 8, cause),
            new BatchUpdateException(), new BatchUpdateException(cause), new BatchUpdateException(new int[] {1, -2, -3}),
            new BatchUpdateException("r", "S6", 8, new int[] {4}, cause), new BatchUpdateException(new int[] {3}, cause),
            new BatchUpdateException("r", "S7", 9, new long[] {1L << 33 | 5, -1, 7}, null),
            new SQLClientInfoException(), new SQLClientInfoException("r", "S8", 10, failed(), cause),
            new SQLClientInfoException(failed(), cause),
        };
        for (Throwable t : made) {
            StringBuilder sb = new StringBuilder(describe(t));
            sb.append(" cause ").append(t.getCause() == null ? null : t.getCause().getMessage());
            for (Class<?> c = t.getClass().getSuperclass(); c != Exception.class; c = c.getSuperclass()) {
                sb.append(" < ").append(c.getSimpleName());
            }
            if (t instanceof DataTruncation) {
                DataTruncation d = (DataTruncation) t;
                sb.append(" index ").append(d.getIndex()).append(" parameter ").append(d.getParameter())
                        .append(" read ").append(d.getRead()).append(" sizes ").append(d.getDataSize()).append('/')
                        .append(d.getTransferSize());
            }
            if (t instanceof BatchUpdateException) {
                BatchUpdateException b = (BatchUpdateException) t;
                sb.append(" counts ").append(java.util.Arrays.toString(b.getUpdateCounts())).append(' ')
                        .append(java.util.Arrays.toString(b.getLargeUpdateCounts()));
            }
            if (t instanceof SQLClientInfoException) {
                sb.append(" failed ").append(((SQLClientInfoException) t).getFailedProperties());
            }
            System.out.println("  " + sb);
        }
        int[] counts = {1, 2};
        BatchUpdateException b = new BatchUpdateException(counts);
        counts[0] = 99;
        b.getUpdateCounts()[1] = 98;
        System.out.println("counts are copies: " + java.util.Arrays.toString(b.getUpdateCounts()));
        System.out.println("permission " + new SQLPermission("setLog").getName() + " "
                + new SQLPermission("callAbort", null).getActions().isEmpty());
    }

    static Map<String, ClientInfoStatus> failed() {
        Map<String, ClientInfoStatus> m = new HashMap<String, ClientInfoStatus>();
        m.put("ApplicationName", ClientInfoStatus.REASON_VALUE_TRUNCATED);
        return m;
    }

    /** 1600-01-01T00:00:00Z. */
    static final long EARLY = -11676096000000L;

    interface Parse {
        Object parse(String s);
    }

    static void parseTable(String what, Parse p, String[] inputs) {
        for (String s : inputs) {
            String result;
            try {
                Object v = p.parse(s);
                long millis = ((java.util.Date) v).getTime();
                // before 1600 the instant depends on java.util's calendar rules, not on this package
                result = v + (v instanceof Timestamp ? " nanos " + ((Timestamp) v).getNanos() : "")
                        + (millis > EARLY ? " millis " + millis : "");
            } catch (RuntimeException e) {
                result = e.getClass().getSimpleName() + ": " + e.getMessage();
            }
            System.out.println("  " + what + "(" + (s == null ? null : "\"" + s + "\"") + ") -> " + result);
        }
    }

    static void dateTimes() {
        System.out.println("-- date and time");
        parseTable("Timestamp", new Parse() {
            public Object parse(String s) {
                return Timestamp.valueOf(s);
            }
        }, new String[] {
            "2021-03-14 01:59:59", "2021-03-14 02:30:00", "2021-11-07 01:30:00.5", "1999-12-31 23:59:59.999999999",
            "2000-1-2 3:4:5.000000001", "2000-01-02 03:04:05.1234567890", "2000-01-02 03:04:05.12345678",
            "  2000-01-02 03:04:05.100  ", "2000-01-02 03:04:05.", "2000-01-02 03:04:05.x1", "2000-01-02T03:04:05",
            "2000-01-02", "2000-13-02 03:04:05", "2000-00-02 03:04:05", "2000-01-32 03:04:05", "2000-02-30 03:04:05",
            "2000-01-02 25:61:61", "200-01-02 03:04:05", "20000-01-02 03:04:05", "2000-001-02 03:04:05",
            "2000-01-02 03:04", "2000-01-02 03:04:", "2000-01-02 03::05", "0001-01-01 00:00:00", "0999-05-06 07:08:09.05",
            "1969-12-31 23:59:59.999", "1970-01-01 00:00:00.0", "2000-01-02 03:04:05.0", "", null,
        });
        parseTable("Date", new Parse() {
            public Object parse(String s) {
                return Date.valueOf(s);
            }
        }, new String[] {
            "2021-03-14", "2000-1-2", "2000-02-30", "2000-02-31", "2000-12-31", "0005-06-07", "2000-13-01", "2000-01-00",
            "2000-01-32", "200-01-01", "2000-01", "2000-01-", "-2000-01-01", "2000/01/01", "2000-100-1", "", null,
        });
        parseTable("Time", new Parse() {
            public Object parse(String s) {
                return Time.valueOf(s);
            }
        }, new String[] {
            "00:00:00", "23:59:59", "1:2:3", "24:00:00", "12:60:60", "12:30", "12:30:", ":30:00", "", null,
        });

        long[] millis = {0L, -1L, 1L, 999L, -1000L, -1001L, 1234567890123L, -2208988800000L, 253402300799999L};
        for (long m : millis) {
            Timestamp t = new Timestamp(m);
            System.out.println("  Timestamp(" + m + ") = " + t + " nanos " + t.getNanos() + " time " + t.getTime()
                    + " instant " + t.toInstant() + " local " + t.toLocalDateTime() + " date " + new Date(m)
                    + " time " + new Time(m));
        }

        Timestamp a = Timestamp.valueOf("2020-05-06 07:08:09.123456789");
        Timestamp b = Timestamp.valueOf("2020-05-06 07:08:09.123456788");
        Timestamp c = new Timestamp(a.getTime());
        java.util.Date plain = new java.util.Date(a.getTime());
        System.out.println("  compare a b " + a.compareTo(b) + " b a " + b.compareTo(a) + " a c " + a.compareTo(c)
                + " a plain " + a.compareTo(plain) + " before " + b.before(a) + " after " + a.after(b));
        System.out.println("  equals a b " + a.equals(b) + " a a' " + a.equals(Timestamp.valueOf(a.toString()))
                + " a plain " + a.equals(plain) + " plain a " + plain.equals(a) + " a (Object) a' "
                + a.equals((Object) Timestamp.valueOf(a.toString())));
        System.out.println("  hash a==b " + (a.hashCode() == b.hashCode()) + " a==plain " + (a.hashCode() == plain.hashCode()));
        a.setNanos(5);
        System.out.println("  setNanos(5) " + a + " time " + a.getTime());
        for (int n : new int[] {-1, 1000000000}) {
            try {
                a.setNanos(n);
            } catch (IllegalArgumentException e) {
                System.out.println("  setNanos(" + n + "): " + e.getMessage());
            }
        }
        a.setTime(-1500);
        System.out.println("  setTime(-1500) " + a + " nanos " + a.getNanos() + " time " + a.getTime());
        try {
            new Timestamp(100, 0, 1, 0, 0, 0, -5);
        } catch (IllegalArgumentException e) {
            System.out.println("  deprecated constructor: " + e.getMessage());
        }
        System.out.println("  deprecated constructors " + new Timestamp(99, 11, 31, 23, 59, 59, 10) + " "
                + new Date(99, 11, 31) + " " + new Time(23, 59, 59) + " " + new Time(25, 70, -1));

        LocalDateTime ldt = LocalDateTime.of(2016, 2, 29, 13, 14, 15, 160000000);
        System.out.println("  from LocalDateTime " + Timestamp.valueOf(ldt) + " back " + Timestamp.valueOf(ldt).toLocalDateTime());
        System.out.println("  from LocalDate " + Date.valueOf(LocalDate.of(1582, 10, 20)) + " back "
                + Date.valueOf(LocalDate.of(2024, 2, 29)).toLocalDate());
        System.out.println("  from LocalTime " + Time.valueOf(LocalTime.of(4, 5, 6, 789)) + " back "
                + Time.valueOf(LocalTime.of(4, 5, 6)).toLocalTime() + " " + new Time(3723004L).toLocalTime());
        Instant i = Instant.ofEpochSecond(-3, 7);
        System.out.println("  from Instant " + Timestamp.from(i) + " nanos " + Timestamp.from(i).getNanos() + " back "
                + Timestamp.from(i).toInstant());
        Date d = Date.valueOf("2001-02-03");
        Time t = Time.valueOf("04:05:06");
        Runnable[] refused = {
            () -> d.getHours(), () -> d.getMinutes(), () -> d.getSeconds(), () -> d.setHours(1), () -> d.setMinutes(1),
            () -> d.setSeconds(1), () -> d.toInstant(), () -> t.getYear(), () -> t.getMonth(), () -> t.getDay(),
            () -> t.getDate(), () -> t.setYear(1), () -> t.setMonth(1), () -> t.setDate(1), () -> t.toInstant(),
        };
        StringBuilder sb = new StringBuilder("  refused:");
        for (Runnable r : refused) {
            try {
                r.run();
                sb.append(" none");
            } catch (RuntimeException e) {
                sb.append(' ').append(e.getClass().getSimpleName()).append('(').append(e.getMessage()).append(')');
            }
        }
        System.out.println(sb);
        System.out.println("  date fields " + d.getYear() + " " + d.getMonth() + " " + d.getDate() + " " + d.getDay()
                + "; time fields " + t.getHours() + " " + t.getMinutes() + " " + t.getSeconds());
        d.setTime(t.getTime());
        System.out.println("  date of a time's millis " + d + ", time of a date's " + new Time(Date.valueOf("2001-02-03").getTime()));
    }

    static void types() {
        System.out.println("-- JDBCType");
        StringBuilder sb = new StringBuilder();
        for (JDBCType t : JDBCType.values()) {
            sb.append(t.ordinal() % 8 == 0 ? "\n  " : " ").append(t.getName()).append('=').append(t.getVendorTypeNumber());
            if (JDBCType.valueOf(t.getVendorTypeNumber()) != t || !t.getVendor().equals("java.sql")) {
                sb.append("(mismatch)");
            }
        }
        System.out.println(sb);
        for (int n : new int[] {Types.OTHER, Types.NULL, 3000, -100}) {
            try {
                System.out.println("  valueOf(" + n + ") = " + JDBCType.valueOf(n));
            } catch (IllegalArgumentException e) {
                System.out.println("  valueOf(" + n + "): " + e.getMessage());
            }
        }
        System.out.println("  " + JDBCType.valueOf("NCLOB") + " " + ClientInfoStatus.values().length + " "
                + RowIdLifetime.valueOf("ROWID_VALID_FOREVER").ordinal() + " " + PseudoColumnUsage.values()[3]);
        System.out.println("  constants " + ResultSet.TYPE_SCROLL_SENSITIVE + " " + ResultSet.CONCUR_UPDATABLE + " "
                + Connection.TRANSACTION_SERIALIZABLE + " " + Statement.SUCCESS_NO_INFO + " " + Statement.EXECUTE_FAILED
                + " " + DatabaseMetaData.importedKeyNoAction + " " + DatabaseMetaData.functionReturnsTable + " "
                + ParameterMetaData.parameterModeInOut + " " + ResultSetMetaData.columnNullableUnknown + " "
                + javax.transaction.xa.XAResource.TMSUSPEND + " " + javax.transaction.xa.XAException.XA_RBTIMEOUT);
    }

    public static void main(String[] args) throws Exception {
        // The services file is made here, under a loader that sees it, before the registry's first use.
        File dir = new File(System.getProperty("java.io.tmpdir"), "sql_api_services_" + System.nanoTime());
        File services = new File(dir, "META-INF/services/java.sql.Driver");
        services.getParentFile().mkdirs();
        try (FileWriter w = new FileWriter(services)) {
            w.write("# drivers of this program\nMain$ServiceDriver\n");
        }
        System.setProperty("jdbc.drivers", "Main$PropertyDriver:no.such.Driver");
        Thread.currentThread().setContextClassLoader(new URLClassLoader(new URL[] {dir.toURI().toURL()},
                Main.class.getClassLoader()));
        try {
            registry();
        } finally {
            services.delete();
            services.getParentFile().delete();
            services.getParentFile().getParentFile().delete();
            dir.delete();
        }
        log();
        hidden();
        exceptions();
        dateTimes();
        types();
    }
}
