import java.io.File;
import java.io.FileOutputStream;
import java.io.IOException;
import java.util.Arrays;

// Questions about files and directories: listing, attributes, access, times, renaming, creation
// and deletion, canonical and absolute names, free space.
public class Main {
    public static void main(String[] args) throws Exception {
        File base = new File(System.getProperty("java.io.tmpdir"), "kelvra_io_filesystem_test");
        File[] leftovers = base.listFiles();
        if (leftovers != null) {
            for (int i = 0; i < leftovers.length; i++) {
                leftovers[i].delete();
            }
        }
        base.delete();
        System.out.println("mkdir " + base.mkdir() + " again " + base.mkdir() + " dir " + base.isDirectory()
                + " file " + base.isFile());
        for (int i = 0; i < 40; i++) {
            File f = new File(base, "entry" + (i < 10 ? "0" : "") + i);
            if (!f.createNewFile()) {
                System.out.println("could not create " + f.getName());
            }
        }
        String[] names = base.list();
        Arrays.sort(names);
        System.out.println("list " + names.length + " first " + names[0] + " last " + names[names.length - 1]);
        System.out.println("list of a file " + new File(base, "entry00").list());
        System.out.println("list of nothing " + new File(base, "missing").list());

        File a = new File(base, "entry01");
        FileOutputStream out = new FileOutputStream(a);
        out.write(new byte[1234]);
        out.close();
        System.out.println("length " + a.length() + " exists " + a.exists() + " hidden " + a.isHidden()
                + " read " + a.canRead() + " write " + a.canWrite() + " execute " + a.canExecute());
        System.out.println("set modified " + a.setLastModified(1700000000000L) + " -> " + a.lastModified());
        System.out.println("executable " + a.setExecutable(true) + " " + a.canExecute());
        System.out.println("read-only " + a.setReadOnly() + " writable " + a.canWrite());
        System.out.println("writable again " + a.setWritable(true) + " " + a.canWrite());
        File b = new File(base, "renamed");
        System.out.println("rename " + a.renameTo(b) + " old " + a.exists() + " new " + b.exists() + " "
                + b.length());
        System.out.println("missing: length " + a.length() + " modified " + a.lastModified() + " delete "
                + a.delete());
        try {
            new File(base, "no/such/dir/file").createNewFile();
        } catch (IOException e) {
            System.out.println("createNewFile in a missing directory: " + e.getMessage());
        }
        File nested = new File(base, "x/y/z");
        System.out.println("mkdirs " + nested.mkdirs() + " " + nested.isDirectory());
        System.out.println("delete non-empty " + new File(base, "x").delete());
        System.out.println("delete nested " + nested.delete() + " " + nested.getParentFile().delete() + " "
                + new File(base, "x").delete());

        File dotted = new File(base, "./x/../entry02");
        System.out.println("canonical " + dotted.getCanonicalPath().equals(new File(base, "entry02").getCanonicalPath())
                + " absolute " + dotted.isAbsolute());
        File relative = new File("some/rel/../path");
        System.out.println("relative absolute " + relative.getAbsolutePath().equals(
                System.getProperty("user.dir") + "/some/rel/../path") + " parent " + relative.getParent());
        System.out.println("root name [" + new File("/").getName() + "] parent " + new File("/").getParent()
                + " path " + new File("/").getPath() + " equal " + new File("a/b").equals(new File("a//b/")));
        long total = base.getTotalSpace();
        long free = base.getFreeSpace();
        long usable = base.getUsableSpace();
        System.out.println("space ordered " + (total >= free && free >= usable && usable > 0));
        File device = new File("/dev/null");
        System.out.println("device: exists " + device.exists() + " file " + device.isFile() + " directory "
                + device.isDirectory());
        for (int i = 0; i < names.length; i++) {
            new File(base, names[i]).delete();
        }
        b.delete();
        System.out.println("cleaned " + base.delete() + " " + base.exists());
    }
}
