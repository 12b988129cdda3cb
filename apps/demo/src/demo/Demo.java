package demo;

/** The demo application: greets, starts a worker thread that builds a table of squares, and reports. */
public final class Demo {
    private Demo() {}

    public static void main(String[] args) throws InterruptedException {
        System.out.println("Hello from the kelvra VM");
        final StringBuilder table = new StringBuilder();
        Thread worker = new Thread("squares") {
            @Override
            public void run() {
                for (int i = 1; i <= 5; i++) {
                    table.append(i).append('^').append(2).append('=').append(i * i);
                    if (i < 5) {
                        table.append(", ");
                    }
                }
            }
        };
        worker.start();
        worker.join();
        System.out.println(table);
        for (int i = 0; i < args.length; i++) {
            System.out.println("argument " + i + ": " + args[i]);
        }
    }
}
