/** System.exit(3) from a nested call: output written before it appears, finally blocks do not run. */
public class Main {
    static void leave() {
        try {
            System.out.println("exiting with 3");
            System.exit(3);
        } finally {
            System.out.println("finally after exit: must not print");
        }
    }

    public static void main(String[] args) {
        System.out.println("before exit");
        StringBuilder sb = new StringBuilder();
        for (int i = 0; i < 5; i++) {
            sb.append(i);
        }
        System.out.println("work done: " + sb);
        leave();
        System.out.println("after exit: must not print");
    }
}
