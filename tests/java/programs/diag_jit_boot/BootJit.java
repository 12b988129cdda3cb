import com.vantri.kelvra.lang.JitVmInterface;

import java.io.BufferedReader;
import java.io.FileReader;
import java.lang.reflect.Field;
import java.lang.reflect.Method;

/**
 * The compiled-code interface as a compiler of the boot loader sees it (Main defines this class in
 * the boot loader): routines called through functionCall_L_IL, executable memory written and run
 * with a region never writable and executable at once, a method switched to other code and back,
 * bytecode, exception table and constant-pool queries, the profiler's buffer and the refusals.
 */
public class BootJit {
    static final int BIG = 1234567;
    static final long LONG_CONSTANT = 9876543210L;

    static void show(String what, java.util.concurrent.Callable<Object> call) {
        try {
            System.out.println(what + ": " + call.call());
        } catch (Throwable t) {
            String m = t.getMessage();
            if (m != null && (what.startsWith("index") || what.startsWith("an int"))) {
                m = m.replaceAll("(index |entry |\\.\\.)\\d+", "$1N");   // constant-pool positions as javac chose them
            }
            System.out.println(what + ": " + t.getClass().getName() + (m == null ? "" : ": " + m.replace("\n", "\\n").replaceAll("0x[0-9a-f]{6,}", "0x?")));
        }
    }

    static long fake() {
        return 7;
    }

    static int three() {
        return 3;
    }

    static int guarded(int[] a) {
        try {
            return a[0] + BIG;
        } catch (ArrayIndexOutOfBoundsException e) {
            return -1;
        }
    }

    static double twice(double d) {
        return d * 2.5;
    }

    int count;
    long total;
    boolean flag;
    char letter;
    short small;
    byte tiny;
    Object last;
    double share;

    // Reads and writes a field of each kind and loads constants: instructions the VM rewrites in place.
    int touch() {
        count += BIG;
        total += LONG_CONSTANT;
        flag = !flag;
        letter = (char) (letter + 1);
        small = (short) (small - 1);
        tiny = (byte) count;
        last = this;
        share = share + 0.5;
        return count + (int) total + (flag ? 1 : 0) + letter + small + tiny + (last == this ? 1 : 0) + (int) share;
    }

    // Whether BootJit's class file holds `code` as a Code attribute's code_length and code.
    static boolean inClassFile(byte[] code) throws Exception {
        return inClassFile("BootJit.class", code);
    }

    // Whether the class file `resource` holds `code` as a Code attribute's code_length and code.
    static boolean inClassFile(String resource, byte[] code) throws Exception {
        java.io.InputStream in = ClassLoader.getSystemResourceAsStream(resource);
        java.io.ByteArrayOutputStream bytes = new java.io.ByteArrayOutputStream();
        byte[] b = new byte[4096];
        for (int n; (n = in.read(b)) > 0;) {
            bytes.write(b, 0, n);
        }
        in.close();
        byte[] file = bytes.toByteArray();
        byte[] wanted = new byte[code.length + 4];
        for (int k = 0; k < 4; k++) {
            wanted[k] = (byte) (code.length >>> (24 - 8 * k));
        }
        System.arraycopy(code, 0, wanted, 4, code.length);
        search:
        for (int at = 0; at + wanted.length <= file.length; at++) {
            for (int k = 0; k < wanted.length; k++) {
                if (file[at + k] != wanted[k]) {
                    continue search;
                }
            }
            return true;
        }
        return false;
    }

    static Method method(String name, Class<?>... parameters) throws Exception {
        return BootJit.class.getDeclaredMethod(name, parameters);
    }

    // The permissions of the mapping that holds the address, from /proc/self/maps.
    static String permissions(long address) throws Exception {
        BufferedReader r = new BufferedReader(new FileReader("/proc/self/maps"));
        try {
            for (String line; (line = r.readLine()) != null;) {
                if (line.startsWith("ffffffff")) {
                    continue;   // the kernel's page above the user addresses
                }
                int dash = line.indexOf('-');
                int space = line.indexOf(' ');
                long from = Long.parseLong(line.substring(0, dash), 16);
                long to = Long.parseLong(line.substring(dash + 1, space), 16);
                if (address >= from && address < to) {
                    return line.substring(space + 1, space + 5);
                }
            }
        } finally {
            r.close();
        }
        return "unmapped";
    }

    public static void main(String[] args) throws Exception {
        System.out.println("loaded by the boot loader: " + (BootJit.class.getClassLoader() == null));
        routines();
        executableMemory();
        modeSwitch();
        bytecode();
        constantPool();
        profiler();
        refusals();
    }

    static void routines() throws Exception {
        long div = JitVmInterface.nativeRoutineDiv32();
        long mod = JitVmInterface.nativeRoutineMod32();
        int[][] cases = {{Integer.MIN_VALUE, -1}, {7, -2}, {-7, 2}, {100, 7}, {Integer.MAX_VALUE, -1}};
        for (int[] c : cases) {
            System.out.println("div32/mod32 " + c[0] + ", " + c[1] + ": "
                    + (int) JitVmInterface.functionCall_L_IL(div, c[0], c[1]) + " "
                    + (int) JitVmInterface.functionCall_L_IL(mod, c[0], c[1]));
        }
        System.out.println("stack integrity routine: " + JitVmInterface.functionCall_L_IL(
                JitVmInterface.nativeRoutineCheckJavaStackIntegrity(), 0, 0));
        JitVmInterface.functionCall_L_IL(JitVmInterface.nativeRoutineSetJNIStubUsed(), 0, 0);
        System.out.println("stub mark after the routine ran: " + JitVmInterface.JNIStubUsedClear()
                + ", then " + JitVmInterface.JNIStubUsedClear());
        long[] more = {JitVmInterface.nativeRoutineInitializeClass(), JitVmInterface.nativeRoutineKelvraSchedulerDetach(),
                JitVmInterface.nativeRoutineKelvraSchedulerAttach(), JitVmInterface.nativeRoutineGetInterfaceMethod(),
                JitVmInterface.nativeRoutineIsInvalidReference()};
        boolean distinct = true;
        for (int i = 0; i < more.length; i++) {
            for (int j = 0; j < i; j++) {
                distinct &= more[i] != more[j] && more[i] != 0;
            }
        }
        System.out.println("service routines distinct and non-zero: " + distinct);
    }

    static void executableMemory() throws Exception {
        show("free before initialisation", () -> JitVmInterface.getSizeOfFreeExecutableMemory());
        show("allocation before initialisation", () -> JitVmInterface.allocExecutableMemory(0, 4096));
        System.out.println("initialise 1 MiB: " + JitVmInterface.initExecutableMemory(1 << 20));
        System.out.println("initialise again: " + JitVmInterface.initExecutableMemory(1 << 20));
        System.out.println("free: " + JitVmInterface.getSizeOfFreeExecutableMemory());
        final long region = JitVmInterface.allocExecutableMemory(0, 8192);
        System.out.println("region allocated: " + (region != 0) + ", free: " + JitVmInterface.getSizeOfFreeExecutableMemory());
        System.out.println("region before writing: " + permissions(region));
        // mov eax, 42; ret
        final byte[] code = {(byte) 0xb8, 42, 0, 0, 0, (byte) 0xc3};
        JitVmInterface.writeCode(region + 16, code, new int[0]);
        System.out.println("region after writing: " + permissions(region));
        System.out.println("the written code returns: " + (int) JitVmInterface.functionCall_L_IL(region + 16, 0, 0));
        // mov eax, 43; ret: the region is written again, then executable again
        final byte[] other = {(byte) 0xb8, 43, 0, 0, 0, (byte) 0xc3};
        JitVmInterface.writeCode(region + 16, other, null);
        System.out.println("rewritten code returns: " + (int) JitVmInterface.functionCall_L_IL(region + 16, 0, 0)
                + ", region: " + permissions(region));
        show("write across the region's end", () -> {
            JitVmInterface.writeCode(region + 8190, code, null);
            return "written";
        });
        show("write outside any region", () -> {
            JitVmInterface.writeCode(4096, code, null);
            return "written";
        });
        show("write with reference fix-ups", () -> {
            JitVmInterface.writeCode(region, code, new int[] {1});
            return "written";
        });
        System.out.println("region after the refused fix-ups: " + permissions(region));
        show("write of null", () -> {
            JitVmInterface.writeCode(region, null, null);
            return "written";
        });
        show("allocation of 0 bytes", () -> JitVmInterface.allocExecutableMemory(0, 0));
        System.out.println("allocation beyond the budget: " + JitVmInterface.allocExecutableMemory(0, 2 << 20));
        show("free inside a region", () -> {
            JitVmInterface.freeExecutableMemory(region + 16);
            return "freed";
        });
        JitVmInterface.freeExecutableMemory(region);
        System.out.println("after free: " + JitVmInterface.getSizeOfFreeExecutableMemory() + ", region: " + permissions(region));
        show("free again", () -> {
            JitVmInterface.freeExecutableMemory(region);
            return "freed";
        });
    }

    static void modeSwitch() throws Exception {
        Method fake = method("fake");
        Method native0 = JitVmInterface.class.getMethod("nativeRoutineDiv32");
        long record = JitVmInterface.adrOfMemberDescriptor(native0);
        long code = JitVmInterface.getCompiledCodeAddress(record);
        long stub = JitVmInterface.getCompiledStubAddress(record);
        int flags = JitVmInterface.getAccessFlags(fake);
        System.out.println("fake() before: " + fake() + ", native: " + JitVmInterface.isNativeMethod(fake));
        show("switch with a stub of 0", () -> {
            JitVmInterface.changedMethodToCompiledMode(fake, code, 0);
            return "switched";
        });
        System.out.println("flags unchanged: " + (JitVmInterface.getAccessFlags(fake) == flags) + ", fake(): " + fake());
        JitVmInterface.changeMethodToInterpretedMode(fake);
        System.out.println("back to interpreted without a switch: flags unchanged " + (JitVmInterface.getAccessFlags(fake) == flags)
                + ", fake(): " + fake());
        JitVmInterface.changedMethodToCompiledMode(fake, code, stub);
        System.out.println("switched: fake() is the division routine's address " + (fake() == JitVmInterface.nativeRoutineDiv32())
                + ", native: " + JitVmInterface.isNativeMethod(fake)
                + ", entries " + (JitVmInterface.getCompiledCodeAddress(JitVmInterface.adrOfMemberDescriptor(fake)) == code) + " "
                + (JitVmInterface.getCompiledStubAddress(JitVmInterface.adrOfMemberDescriptor(fake)) == stub));
        JitVmInterface.changeMethodToInterpretedMode(fake);
        System.out.println("switched back: fake() " + fake() + ", flags as before " + (JitVmInterface.getAccessFlags(fake) == flags));
        show("bytecode of a switched method", () -> {
            JitVmInterface.changedMethodToCompiledMode(fake, code, stub);
            try {
                return JitVmInterface.getByteCode(fake) + " size " + JitVmInterface.getByteCodeSize(fake);
            } finally {
                JitVmInterface.changeMethodToInterpretedMode(fake);
            }
        });
        show("switch of a native method", () -> {
            JitVmInterface.changedMethodToCompiledMode(native0, code, stub);
            return "switched";
        });

        Method twice = method("twice", double.class);
        long twiceRecord = JitVmInterface.adrOfMemberDescriptor(twice);
        long entry = JitVmInterface.getCompiledCodeAddress(twiceRecord);
        System.out.println("register entry of an interpreted method: " + entry);
        JitVmInterface.registerTXRReverseStub(12345, twice);
        System.out.println("TXR reverse stub into the empty entry: " + JitVmInterface.getCompiledCodeAddress(twiceRecord));
        JitVmInterface.registerTXRReverseStub(999, twice);
        System.out.println("a second TXR reverse stub leaves it: " + JitVmInterface.getCompiledCodeAddress(twiceRecord));
        JitVmInterface.registerJNIReverseStub(12345, twice);
        System.out.println("JNI reverse stub: " + JitVmInterface.getCompiledCodeAddress(twiceRecord));
        JitVmInterface.registerJNIReverseStub(entry, twice);
        long stack = JitVmInterface.getCompiledStubAddress(twiceRecord);
        JitVmInterface.registerJNIStub(54321, twice);
        System.out.println("JNI stub: " + JitVmInterface.getCompiledStubAddress(twiceRecord));
        JitVmInterface.registerJNIStub(stack, twice);
        System.out.println("twice(2) still interpreted: " + twice(2));
        System.out.println("reverse stub of twice(D)D: " + JitVmInterface.hasReverseStub(twice)
                + ", the method's own entry " + (JitVmInterface.getReverseStub(twice) == entry));
        show("reverse stub of null", () -> JitVmInterface.hasReverseStub(null));
    }

    static String hex(byte[] b) {
        if (b == null) {
            return "null";
        }
        StringBuilder s = new StringBuilder();
        for (byte x : b) {
            s.append(String.format("%02x", x & 0xff));
        }
        return s.toString();
    }

    static void bytecode() throws Exception {
        Method three = method("three");
        byte[] code = JitVmInterface.getByteCode(three);
        System.out.println("three(): " + hex(code) + " size " + JitVmInterface.getByteCodeSize(three));
        code[0] = 0;
        System.out.println("a changed copy leaves the method alone: " + three() + " " + hex(JitVmInterface.getByteCode(three)));
        Method touch = method("touch");
        byte[] before = JitVmInterface.getByteCode(touch);
        BootJit object = new BootJit();
        long sum = 0;
        for (int i = 0; i < 3; i++) {
            sum += object.touch();
        }
        System.out.println("touch() " + sum + ": code as in the class file before a run " + inClassFile(before)
                + ", after three runs " + inClassFile(JitVmInterface.getByteCode(touch)));
        // Library code in the class image, with loops and int and element sequences, reads back as
        // its class file has it.
        int imageMethods = 0, asInClassFile = 0;
        for (Class<?> c : new Class<?>[] { java.util.Arrays.class, java.lang.Integer.class, java.util.HashMap.class }) {
            for (Method m : c.getDeclaredMethods()) {
                byte[] bytes = JitVmInterface.getByteCode(m);
                if (bytes == null) {
                    continue;
                }
                imageMethods++;
                if (inClassFile(c.getName().replace('.', '/') + ".class", bytes)) {
                    asInClassFile++;
                } else {
                    System.out.println("image code unlike the class file: " + m);
                }
            }
        }
        System.out.println("image methods as in their class files: " + (imageMethods > 100 && asInClassFile == imageMethods));
        Method guarded = method("guarded", int[].class);
        int[] table = JitVmInterface.exceptionTable(guarded);
        System.out.println("guarded(): size " + JitVmInterface.getByteCodeSize(guarded) + ", handlers " + table.length / 4
                + ": start " + table[0] + " end " + table[1] + " handler " + table[2] + " catches "
                + JitVmInterface.cPoolClass(BootJit.class, table[3]).getName());
        System.out.println("three() handlers: " + JitVmInterface.exceptionTable(three));
        Method nat = JitVmInterface.class.getMethod("getBlockSize");
        System.out.println("native method: " + JitVmInterface.getByteCode(nat) + " size " + JitVmInterface.getByteCodeSize(nat));
        show("bytecode of null", () -> JitVmInterface.getByteCode(null));
        show("bytecode of a field", () -> JitVmInterface.getByteCode((java.lang.reflect.Member) BootJit.class.getDeclaredField("BIG")));
        System.out.println("feature name: " + JitVmInterface.nativeGetFeatureName(method("twice", double.class)));
        System.out.println("feature name of a constructor: " + JitVmInterface.nativeGetFeatureName(BootJit.class.getDeclaredConstructor()));
        System.out.println("member of a record: " + JitVmInterface.nativeGetMember(null));
    }

    static void constantPool() throws Exception {
        int n = 1;
        int integer = -1, longIndex = -1, doubleIndex = -1, string = -1, fieldRef = -1, methodRef = -1;
        for (;; n++) {
            int tag;
            try {
                tag = JitVmInterface.cPoolTag(BootJit.class, n);
            } catch (IllegalArgumentException e) {
                break;
            }
            if (tag == 3 && JitVmInterface.cPoolInteger(BootJit.class, n) == BIG) {
                integer = n;
            } else if (tag == 5 && JitVmInterface.cPoolLong(BootJit.class, n) == LONG_CONSTANT) {
                longIndex = n;
            } else if (tag == 6 && JitVmInterface.cPoolDouble(BootJit.class, n) == 2.5) {
                doubleIndex = n;
            } else if (tag == 8 && JitVmInterface.cPoolString(BootJit.class, n).equals("loaded by the boot loader: ")) {
                string = n;
            } else if (tag == 9 && fieldRef < 0) {
                fieldRef = n;
            } else if (tag == 10 && methodRef < 0) {
                methodRef = n;
            }
        }
        System.out.println("constants found: int " + (integer > 0) + ", long " + (longIndex > 0) + ", double " + (doubleIndex > 0)
                + ", string " + (string > 0));
        Field f = JitVmInterface.cPoolField(BootJit.class, fieldRef);
        System.out.println("a field reference: " + f.getDeclaringClass().getName() + "." + f.getName());
        java.lang.reflect.Member m = JitVmInterface.cPoolMethod(BootJit.class, methodRef);
        System.out.println("a method reference: " + m.getClass().getName());
        final int last = n - 1;
        final int intIndex = integer;
        show("index 0", () -> JitVmInterface.cPoolTag(BootJit.class, 0));
        show("index past the end", () -> JitVmInterface.cPoolTag(BootJit.class, last + 1));
        show("an int read as a long", () -> JitVmInterface.cPoolLong(BootJit.class, intIndex));
        show("an int read as a class", () -> JitVmInterface.cPoolClass(BootJit.class, intIndex));
        show("pool of null", () -> JitVmInterface.cPoolInteger(null, intIndex));
        show("UTF-8 entry", () -> JitVmInterface.cPoolUtf8(BootJit.class, 1));
        show("method offset", () -> JitVmInterface.methodOffset(method("three")));
        show("interface id", () -> JitVmInterface.interfaceId(Runnable.class));
        show("reverse stub from code", () -> {
            JitVmInterface.registerReverseStub(new byte[1], 0);
            return "registered";
        });
        ClassLoader loader = ClassLoader.getSystemClassLoader();
        Field id = ClassLoader.class.getDeclaredField("uniqueClassLoaderID_");
        id.setAccessible(true);
        System.out.println("class loader id as the field holds it: " + (JitVmInterface.uniqueClassLoaderID(loader) == id.getLong(loader)));
        show("class loader id of null", () -> JitVmInterface.uniqueClassLoaderID(null));
    }

    static void profiler() throws Exception {
        show("sample before initialisation", () -> {
            JitVmInterface.performSampleOnPreemptedMethod();
            return "sampled";
        });
        show("grab before initialisation", () -> {
            JitVmInterface.grabMethods();
            return "grabbed";
        });
        show("entry before initialisation", () -> JitVmInterface.getPreemptedMethodByIndex(0));
        JitVmInterface.initializeProfiler(4);
        show("initialise again", () -> {
            JitVmInterface.initializeProfiler(4);
            return "initialised";
        });
        JitVmInterface.grabMethods();
        JitVmInterface.performSampleOnPreemptedMethod();
        for (int i : new int[] {-1, 0, 3, 4}) {
            final int index = i;
            show("entry " + i, () -> {
                Object method = JitVmInterface.getPreemptedMethodByIndex(index);
                return method == null || JitVmInterface.nativeGetMember(method) != null ? "ok" : "a record without member";
            });
        }
    }

    static void refusals() {
        show("helper function", () -> JitVmInterface.getHelperFunction(0));
        show("code size", () -> JitVmInterface.getCompiledCodeSize(0));
        show("function at 0", () -> JitVmInterface.functionCall_L_IL(0, 0, 0));
    }
}
